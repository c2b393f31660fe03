// The two names of a string list in the paths of `set`, `expect` and `print`.
#include "script_string_lists.h"

#include "vcl/sysutils.h"
#include "vcl/typinfo.h"

namespace vcl::script {

namespace {

constexpr std::string_view StringsSuffix = ".Strings";

// The object that the property path holds, or nil where a step is not an object
// property that holds one (the commands then report the path as they do for any other).
const TObject* ObjectAt(const TObject& component, std::string_view property) {
    const TObject* current = &component;
    while (current != nullptr && !property.empty()) {
        const size_t dot = property.find('.');
        PPropInfo prop = GetPropInfo(current, property.substr(0, dot));
        if (prop == nullptr || prop->PropType->Kind != tkClass || !prop->Readable()) return nullptr;
        try {
            current = GetObjectProp(current, prop);
        } catch (const Exception&) {
            return nullptr;
        }
        property = dot == std::string_view::npos ? std::string_view() : property.substr(dot + 1);
    }
    return current;
}

bool HoldsStrings(const TObject& component, std::string_view property) {
    return dynamic_cast<const TStrings*>(ObjectAt(component, property)) != nullptr;
}

bool EndsWithStrings(const String& property) {
    return property.size() > StringsSuffix.size() &&
           SameText(property.substr(property.size() - StringsSuffix.size()), String(StringsSuffix));
}

}  // namespace

String PathToAssign(const TObject& component, const String& property) {
    if (!EndsWithStrings(property) && HoldsStrings(component, property))
        return property + String(StringsSuffix);
    return property;
}

String PathToRead(const TObject& component, const String& property) {
    if (!EndsWithStrings(property)) return property;
    const String list = property.substr(0, property.size() - StringsSuffix.size());
    return HoldsStrings(component, list) ? list : property;
}

}  // namespace vcl::script
