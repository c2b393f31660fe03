// What must hold of the demo and the debugger window after every action of a monkey
// session, whatever the user did.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <utility>

#include "vcl/typinfo.h"

namespace monkey {

using vcl::String;

// Checks the window and the application between two actions. It keeps what it saw
// last, so that a sub-object that a component owns for life (a font, the size
// constraints) is known by its first address.
//
// The window holds plain references to the application's objects; the checks compare
// them with the objects that Screen reaches and follow none that is not among those.
class TInvariants {
public:
    // What the action that ran before a check filled again, when it succeeded.
    struct TRefilled {
        bool Forms = false;       // the forms list
        bool Components = false;  // the components list
        bool Grids = false;       // the grids, for the component that the window holds
    };

    // The first rule broken, if any.
    std::optional<String> Check(TRefilled refilled);

private:
    using TSlot = std::pair<const void*, vcl::PPropInfo>;
    // An object at an address, told apart from a later one at the same address.
    struct TIdentity {
        const void* Address = nullptr;
        int Generation = 0;
        friend bool operator==(const TIdentity&, const TIdentity&) = default;
    };

    // Numbers the live components, a new number for one that comes at a freed one's
    // address.
    void Renumber(const std::set<const void*>& live);
    TIdentity IdentityOf(const void* object) const;

    std::map<TSlot, const void*> subObjects_;
    std::map<const void*, int> generations_;
    int lastGeneration_ = 0;
    TIdentity inspected_;  // the chosen component when the grids were last filled for it
};

}  // namespace monkey
