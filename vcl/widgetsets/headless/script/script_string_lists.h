// A string list is named by the property that holds it (`List1.Items`) or by its
// Strings (`List1.Items.Strings`), as form files write it: `set`, `expect` and `print`
// take either.
#pragma once

#include "vcl/classes.h"

namespace vcl::script {

// The path by which `set` assigns the property path `property` of `component`: a
// property that holds a string list is assigned its Strings.
String PathToAssign(const TObject& component, const String& property);
// The path by which `expect` and `print` read it: the Strings of a string list are read
// as the list.
String PathToRead(const TObject& component, const String& property);

}  // namespace vcl::script
