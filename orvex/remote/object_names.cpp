// Paths and ids of components.
#include "remote/object_names.h"

#include <charconv>

#include "vcl/forms.h"
#include "vcl/sysutils.h"

namespace orvex::remote {

namespace {

using vcl::String;
using vcl::TComponent;

// The form or data module of Screen with that name, letter case ignored.
TComponent* FindRoot(std::string_view name) {
    // Forms are searched before data modules, and the first match wins, so a later root of the
    // same name cannot be reached by path.
    for (int i = 0; i < vcl::Screen->FormCount(); ++i)
        if (vcl::SameText(vcl::Screen->Forms(i)->Name(), String(name)))
            return vcl::Screen->Forms(i);
    for (int i = 0; i < vcl::Screen->DataModuleCount(); ++i)
        if (vcl::SameText(vcl::Screen->DataModules(i)->Name(), String(name)))
            return vcl::Screen->DataModules(i);
    return nullptr;
}

bool IsRoot(const TComponent& component) {
    // Compares addresses, not names: a component that merely shares a root's name, or a second
    // form of the same name, is not a root.
    return FindRoot(component.Name()) == &component;
}

}  // namespace

String ComponentPath(const TComponent& component) {
    if (component.Name().empty()) return {};
    if (IsRoot(component)) return component.Name();
    const TComponent* owner = component.Owner();
    // Climbs the owners until a root is met. One empty result on the way empties the whole path,
    // so a partial path is never returned.
    const String ownerPath = owner ? ComponentPath(*owner) : String();
    return ownerPath.empty() ? String() : ownerPath + "." + component.Name();
}

String ObjectIdText(const vcl::TObject& object) {
    // Two hexadecimal digits for each byte hold the largest address; to_chars writes no
    // terminator, so the text is built from its end pointer.
    char address[2 * sizeof(uintptr_t)];
    const auto written =
        std::to_chars(address, address + sizeof(address), reinterpret_cast<uintptr_t>(&object), 16);
    return std::to_string(object.ObjectId()) + "-" + String(address, written.ptr);
}

TComponent* FindByPath(const String& path) {
    TComponent* found = nullptr;
    std::string_view rest = path;
    while (true) {
        const size_t dot = rest.find('.');
        const std::string_view name = rest.substr(0, dot);
        // Catches an empty path and empty steps, as in "MainForm..Button1" or "MainForm.".
        if (name.empty()) return nullptr;
        found = found ? found->FindComponent(name) : FindRoot(name);
        if (found == nullptr || dot == std::string_view::npos) return found;
        rest.remove_prefix(dot + 1);
    }
}

TComponent* FindById(const String& id) {
    const size_t dash = id.find('-');
    if (dash == String::npos) return nullptr;
    vcl::TObjectId identity = 0;
    uintptr_t address = 0;
    const char* end = id.data() + id.size();
    const auto [afterId, idError] = std::from_chars(id.data(), id.data() + dash, identity);
    const auto [afterAddress, addressError] =
        std::from_chars(id.data() + dash + 1, end, address, 16);
    // Both numbers must fill their parts completely: "42-" has no address, and "42-0x7f" stops at
    // the x, so both find nothing.
    if (idError != std::errc() || afterId != id.data() + dash || addressError != std::errc() ||
        afterAddress != end)
        return nullptr;
    vcl::TObject* object =
        vcl::FindLiveObject(reinterpret_cast<const vcl::TObject*>(address), identity);
    // A live object that is not a component also gives nil.
    return dynamic_cast<TComponent*>(object);
}

}  // namespace orvex::remote
