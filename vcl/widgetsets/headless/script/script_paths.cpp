// Paths of components and properties.
#include "script_paths.h"

namespace vcl::script {

TComponent& ComponentAt(const THeadlessInput& input, const String& path) {
    TComponent* found = input.FindComponent(path);
    if (found == nullptr) throw EScriptError("no component '" + path + "'");
    return *found;
}

// The longest leading part of the path that names a component is the component: where
// an owned component and a property share a name, the path means the component.
TPropertyPath SplitPropertyPath(const THeadlessInput& input, const String& path) {
    for (size_t end = path.size(); end != String::npos && end > 0; end = path.rfind('.', end - 1)) {
        TComponent* component = input.FindComponent(path.substr(0, end));
        if (component == nullptr) continue;
        const String property = end < path.size() ? path.substr(end + 1) : String();
        if (end < path.size() && property.empty())
            throw EScriptError("no property after '" + path.substr(0, end) + ".'");
        TComponent* root = input.FindComponent(path.substr(0, path.find('.')));
        return {root, component, property};
    }
    throw EScriptError("no component '" + path + "'");
}

}  // namespace vcl::script
