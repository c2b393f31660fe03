// Assigning the values of a form text to published properties.
#pragma once

#include "streaming_syntax.h"
#include "vcl/classes.h"

namespace vcl::streaming {

// Where a property path ends: the object that publishes the last name and its record,
// or the string list whose Strings the path names.
struct PropertyTarget {
    TObject* Object = nullptr;
    PPropInfo Prop = nullptr;
    TStrings* Lines = nullptr;
};

// Follows `path` from `instance` through published object-typed properties; raises
// ReadFailure on `line` for an unknown name or a nil or non-object step.
PropertyTarget ResolveProperty(TObject* instance, const std::vector<String>& path, int line);

// True when the property holds a reference to a component, which a form text names.
bool IsComponentReference(const PropertyTarget& target);

// Assigns anything but a component reference; events bind to published methods of
// `root`. Raises ReadFailure on the value's line, also for what a setter refuses.
void AssignValue(const PropertyTarget& target, const Value& value, TComponent* root);

// Points a component reference at `root` or the root's component that `value` names;
// nil clears it.
void AssignReference(const PropertyTarget& target, const Value& value, TComponent* root);

// What can be told of a component reference without the components: the value is an
// identifier (else a type mismatch), the name is nil or one the text gives
// (UnknownComponent raises the failure for one that it does not; `names` are those the
// text gives, which a close one is suggested from), and the component of that name is
// of the class the property takes (else a type mismatch).
void CheckReferenceValue(const PropertyTarget& target, const Value& value);
[[noreturn]] void UnknownComponent(const PropertyTarget& target, const Value& value,
                                   const std::vector<String>& names);
void CheckReferencedClass(const PropertyTarget& target, const Value& value, TClass named);
// An event takes the name of a method: an identifier.
void CheckMethodValue(const PropertyTarget& target, const Value& value);
bool IsNil(const Value& value);
// The names of `root` and its components: those a reference may name.
std::vector<String> ComponentNames(const TComponent* root);

// A list under a name that the component's class does not publish, which may be one
// the class keeps itself (a grid's column widths); AssignIntegerList hands it over and
// raises ReadFailure for integers out of range, a list the class does not keep or one
// it refuses.
bool IsIntegerList(const TComponent* instance, const PropertyAssignment& assignment);
void AssignIntegerList(TComponent* instance, const PropertyAssignment& assignment);

}  // namespace vcl::streaming
