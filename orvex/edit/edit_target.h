// What the editors act on. The grids and the window state keep plain references to the
// application's objects, which may be gone by the time the user edits; every read and
// write of an editor finds its object again here first.
#pragma once

#include "window/veskorvex_form.h"

namespace orvex {

// The component chosen in the components list: SavedObj while a sub-object switch is
// in force, InspectedObj otherwise. Not checked for liveness.
vcl::TObject* ChosenObject(const TVeskOrvexForm& form);

// The object whose property `prop` a row of the property grid shows: the row's
// sub-object `owner`, or the chosen component when `owner` is nil. Nil when the chosen
// component is no longer the root or one of its components, when none of its
// class-valued properties holds `owner` any more, or when the object's class does not
// publish `prop`.
vcl::TObject* LiveRowObject(const TVeskOrvexForm& form, vcl::TObject* owner, vcl::PPropInfo prop);

// The object that the open editor reads and writes, InspectedObj, as LiveRowObject
// finds it for EditProp; nil when it is gone.
vcl::TObject* LiveEditObject(const TVeskOrvexForm& form);

// True when `row` is a row below the header of the grid and shows `prop`.
bool RowShowsProperty(const vcl::TStringGrid& grid, int row, vcl::PPropInfo prop);

// The sub-object switch: while an editor is open on a row of a sub-object, that
// sub-object is the inspected object and the chosen component waits in SavedObj.
// Begin expects no switch in force and a live chosen component; End returns to the
// chosen component and does nothing when no switch is in force.
void BeginSubObjectSwitch(TVeskOrvexForm& form, vcl::TObject* subObject);
void EndSubObjectSwitch(TVeskOrvexForm& form);

}  // namespace orvex
