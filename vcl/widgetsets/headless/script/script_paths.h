// What the paths of a script name: components of the program's forms and data modules,
// and their published properties.
#pragma once

#include "headless/headless_input.h"
#include "script_error.h"

namespace vcl::script {

// The component at `path` ("Form.Component", see THeadlessInput::FindComponent);
// raises EScriptError when there is none.
TComponent& ComponentAt(const THeadlessInput& input, const String& path);

// The component at `path` as a `T`; raises EScriptError, saying that it is not `kind`
// ("a form", "a list box"), for a component of another class.
template <class T>
T& ComponentAt(const THeadlessInput& input, const String& path, std::string_view kind) {
    auto* found = dynamic_cast<T*>(&ComponentAt(input, path));
    if (found == nullptr) throw EScriptError("'" + path + "' is not " + String(kind));
    return *found;
}

// A path split where its component ends: "Form1.Edit1.Font.Height" is the component
// Form1.Edit1 and the property path "Font.Height" (empty for a path that ends at a
// component). Root is the form or data module that the path starts at.
struct TPropertyPath {
    TComponent* Root = nullptr;
    TComponent* Component = nullptr;
    String Property;
};

// Raises EScriptError when not even the path's first name is a form or data module.
TPropertyPath SplitPropertyPath(const THeadlessInput& input, const String& path);

}  // namespace vcl::script
