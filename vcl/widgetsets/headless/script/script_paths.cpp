// Paths of components and properties.
#include "script_paths.h"

#include <algorithm>
#include <string_view>

namespace vcl::script {

TComponent& ComponentAt(const THeadlessInput& input, const String& path) {
    TComponent* found = input.FindComponent(path);
    if (found == nullptr) throw EScriptError("no component '" + path + "'");
    return *found;
}

// The longest leading part of the path that names a component is the component: where
// an owned component and a property share a name, the path means the component. The
// names are walked once from the root, as far as each names a component that the one
// before owns.
TPropertyPath SplitPropertyPath(const THeadlessInput& input, const String& path) {
    const std::string_view whole = path;
    size_t end = std::min(whole.find('.'), whole.size());
    TComponent* root = input.FindComponent(String(whole.substr(0, end)));
    if (root == nullptr) throw EScriptError("no component '" + path + "'");
    TComponent* component = root;
    while (end < whole.size()) {
        const size_t next = std::min(whole.find('.', end + 1), whole.size());
        const std::string_view name = whole.substr(end + 1, next - end - 1);
        TComponent* owned = name.empty() ? nullptr : component->FindComponent(name);
        if (owned == nullptr) break;
        component = owned;
        end = next;
    }
    if (end + 1 == whole.size())
        throw EScriptError("no property after '" + path.substr(0, end) + ".'");
    const String property = end < whole.size() ? path.substr(end + 1) : String();
    return {root, component, property};
}

}  // namespace vcl::script
