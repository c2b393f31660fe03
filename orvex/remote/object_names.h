// How the service names a component: by its path, as the script runner names it, and
// by an id that holds even for a component without a name.
//
// A path is the name of a form or data module of Screen followed, at each step, by the
// name of a component that the previous one owns ("MainForm.Panel1.Button1"), letter
// case ignored. An id ("42-7f12a0c0") is the object's identity in the registry of live
// objects and its address; it is only compared against that registry, never followed,
// so an id from a freed object, or one made up, finds nothing.
#pragma once

#include "vcl/classes.h"

namespace orvex::remote {

// The path of `component`; empty when it or one of its owners up to its root has no
// name, or its root is not on Screen.
vcl::String ComponentPath(const vcl::TComponent& component);
vcl::String ObjectIdText(const vcl::TObject& object);

// The live component that the path or the id names, or nil.
vcl::TComponent* FindByPath(const vcl::String& path);
vcl::TComponent* FindById(const vcl::String& id);

// A component named by a request: by `path=` or, when that is empty, by `id=`.
struct TObjectName {
    vcl::String Path;
    vcl::String Id;

    vcl::TComponent* Find() const { return Path.empty() ? FindById(Id) : FindByPath(Path); }
    const vcl::String& Shown() const { return Path.empty() ? Id : Path; }
};

}  // namespace orvex::remote
