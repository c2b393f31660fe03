// GET /api/tree: the owner and parent hierarchies of the program's forms and data modules.
#include <unordered_map>

#include "remote/answers.h"
#include "remote/object_names.h"
#include "rows/inspector_objects.h"
#include "vcl/controls.h"
#include "vcl/forms.h"

namespace orvex::remote {

namespace {

using nlohmann::json;
using vcl::String;
using vcl::TComponent;

// The paths of the components walked so far, so that the parent hierarchy names each
// control by the path of its owners without walking them again.
using TPaths = std::unordered_map<const TComponent*, String>;

json Node(const TComponent& component, const String& path) {
    json node{{"name", component.Name()},
              {"class", String(component.ClassName())},
              {"id", ObjectIdText(component)}};
    if (!path.empty()) node["path"] = path;
    return node;
}

json OwnedNode(const TComponent& component, const String& path, TPaths& paths) {
    paths.emplace(&component, path);
    json node = Node(component, path);
    if (component.ComponentCount() == 0) return node;
    json& owned = node["components"] = json::array();
    for (int i = 0; i < component.ComponentCount(); ++i) {
        const TComponent& child = *component.Components(i);
        const String childPath =
            path.empty() || child.Name().empty() ? String() : path + "." + child.Name();
        owned.push_back(OwnedNode(child, childPath, paths));
    }
    return node;
}

json ParentNode(const vcl::TControl& control, const TPaths& paths) {
    const auto known = paths.find(&control);
    json node = Node(control, known == paths.end() ? String() : known->second);
    const auto* windowed = dynamic_cast<const vcl::TWinControl*>(&control);
    if (windowed == nullptr || windowed->ControlCount() == 0) return node;
    json& children = node["controls"] = json::array();
    for (int i = 0; i < windowed->ControlCount(); ++i)
        children.push_back(ParentNode(*windowed->Controls(i), paths));
    return node;
}

json RootNode(const TComponent& root) {
    TPaths paths;
    json node = OwnedNode(root, root.Name(), paths);
    if (const auto* control = dynamic_cast<const vcl::TControl*>(&root))
        if (json parented = ParentNode(*control, paths); parented.contains("controls"))
            node["controls"] = std::move(parented["controls"]);
    return node;
}

}  // namespace

TAnswer TreeAnswer() {
    json roots = json::array();
    for (int i = 0; i < vcl::Screen->FormCount(); ++i)
        if (const vcl::TCustomForm& form = *vcl::Screen->Forms(i); !IsInspectorObject(form))
            roots.push_back(RootNode(form));
    for (int i = 0; i < vcl::Screen->DataModuleCount(); ++i)
        roots.push_back(RootNode(*vcl::Screen->DataModules(i)));
    return {200, json{{"roots", std::move(roots)}}, {}};
}

}  // namespace orvex::remote
