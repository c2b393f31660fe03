// Stored values: what the form files read into a root assigned to its components, kept so
// that a program can tell where its live state has drifted from its design.
//
// Every read of a form text (ReadComponentFromText, InitInheritedComponent) that finishes
// records, for its root, each component it read by name (the root itself under the empty
// name; unnamed components cannot be found again and are left out) and, for each stored
// property path ("Caption", "Font.Height", "Items.Strings", "Buddy", "OnClick"), the
// value as the form text writes it once assigned: PropertyValueToText of the value read
// back, so that "255", "$FF" and "clRed" of a colour all keep as "clRed". A later read
// into the same root adds to the record; a path read again keeps the later value.
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "vcl/classes.h"

namespace vcl {

struct TStoredValue {
    String Path;
    String Text;
};

// The stored values of one component, in the order the form text gave them.
class TStoredComponent {
public:
    const std::vector<TStoredValue>& Values() const { return values_; }
    // Nil when the form text stored nothing at `path` (compared ignoring letter case).
    const TStoredValue* Find(const String& path) const;
    void Store(String path, String text);

private:
    std::vector<TStoredValue> values_;
};

// The components by name, letter case ignored. A form of many components records as many
// entries: they sit in the order they were read, found through a flat open-addressing
// table of their positions, so that recording and finding one costs a hash and a probe.
class TStoredValues {
public:
    // Nil for a component that no form text of the root read.
    const TStoredComponent* Find(const String& componentName) const;
    // The entry of that name, added when missing; it stays where it is as others are added.
    TStoredComponent& Entry(const String& componentName);
    // The names of the components read, in the order they were first read.
    const std::vector<String>& ComponentNames() const { return names_; }
    void Merge(const TStoredValues& later);

private:
    // A slot holds 1 + the entry's position, or kFree, and the low half of its name's
    // hash: a probe compares names only where the hashes match, and growing the table
    // reads no name.
    struct TSlot {
        uint32_t Position = 0;
        uint32_t Hash = 0;
    };
    static constexpr uint32_t kFree = 0;
    // The slot that holds the name of that hash, or the free slot where it would go.
    size_t SlotOf(const String& name, uint32_t hash) const;
    void Grow();

    std::vector<String> names_;
    std::deque<TStoredComponent> components_;  // beside names_
    std::vector<TSlot> slots_;                 // a power of two of them, at most half used
};

// What the form texts read into `root` stored; nil when none was read into it. The
// record goes with the root: freeing the root frees it, and another root built at its
// address has a record of its own.
const TStoredValues* FindStoredValues(const TComponent* root);

// Adds to the record of `root`; the form reader calls it when a read finishes.
void RecordStoredValues(const TComponent* root, TStoredValues&& values);

namespace detail {
// Frees the record of `root`; its destructor calls it.
void ForgetStoredValues(const TComponent* root);
}  // namespace detail

}  // namespace vcl
