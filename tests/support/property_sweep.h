// The property sweep: every published integer property of every control class of the
// program, its sub-objects' included (Font.Height, Constraints.MinWidth), set to the ends
// of its type and to the values around 0, each on a fresh control of a shown form, which
// is then used as a user would: a click, a key, a layout. A back end adds its paint.
//
// It runs in a program of the platform's classes alone, so the registry's control
// classes are the platform's.
#pragma once

#include <functional>
#include <vector>

#include "vcl/forms.h"

namespace vcl::testing {

// An integer property reached from a control by its path.
struct TSweptProperty {
    String Path;  // "Font.Height"
    PPropInfo Prop = nullptr;
};

// The names of the registered classes that derive from TControl and can be made.
std::vector<String> SweptControlClassNames();

// The writable integer properties of `control` and of its sub-objects, by path.
std::vector<TSweptProperty> SweptProperties(const TControl& control);

// The object at the end of `path` on `control`, whose property the path ends with.
TObject* SweptTarget(TControl& control, const String& path);

// The least and greatest values of the property's type and of its published range, -1,
// 0 and 1: those of them that the type holds, in order.
std::vector<int64_t> SweptValues(PPropInfo prop);

// What a back end does after the property was set and the control used: a paint.
using TSweepStep = std::function<void(TCustomForm& form, TControl& control)>;

// Sweeps the properties of class `className`: for each property and value, a fresh
// control (or form, for a form class) on a shown form, the value set through the
// property's setter, then a click at the control's middle, a key and a typed character
// for a windowed control that can take the focus, a layout of the form and `after`.
// What a setter refuses with an exception is not set. Fails the running test for a
// property whose value then lies outside its published range, and for a value within
// it that the form reader refuses.
void SweepClass(const String& className, const TSweepStep& after);

}  // namespace vcl::testing
