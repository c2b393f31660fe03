#include "edit/edit_target.h"

#include <algorithm>

#include "inspect/grid_rows.h"
#include "window/listed_objects.h"

namespace orvex {

using namespace vcl;

namespace {

// True when a published class-valued property of `owner` holds `sub`: the sub-objects
// that the property grid expands, such as a control's font.
bool HoldsSubObject(TObject& owner, const TObject* sub) {
    for (PPropInfo prop : owner.ClassType()->Properties())
        if (prop->PropType->Kind == tkClass && prop->Readable() &&
            GetObjectProp(&owner, prop) == sub)
            return true;
    return false;
}

// True when `prop` is one of the property records of the object's class, so that the
// property access reads and writes this object's own memory.
bool PublishesProperty(const TObject& object, PPropInfo prop) {
    const std::vector<PPropInfo>& props = object.ClassType()->Properties();
    return prop != nullptr && std::find(props.begin(), props.end(), prop) != props.end();
}

}  // namespace

TObject* ChosenObject(const TVeskOrvexForm& form) {
    return form.SubObjEditing ? form.SavedObj : form.InspectedObj;
}

TObject* LiveRowObject(const TVeskOrvexForm& form, TObject* owner, PPropInfo prop) {
    TObject* object = ChosenObject(form);
    if (!IsRootOrOwnedByRoot(object, form.RootComp)) return nullptr;
    if (owner != nullptr) {
        if (!HoldsSubObject(*object, owner)) return nullptr;
        object = owner;
    }
    return PublishesProperty(*object, prop) ? object : nullptr;
}

TObject* LiveEditObject(const TVeskOrvexForm& form) {
    return LiveRowObject(form, form.SubObjEditing ? form.InspectedObj : nullptr, form.EditProp);
}

bool RowShowsProperty(const TStringGrid& grid, int row, PPropInfo prop) {
    return prop != nullptr && row >= 1 && row < grid.RowCount() &&
           CellPropInfo(grid, 0, row) == prop;
}

void BeginSubObjectSwitch(TVeskOrvexForm& form, TObject* subObject) {
    form.SavedObj = As<TComponent>(form.InspectedObj);
    form.SubObjEditing = true;
    form.InspectedObj = subObject;
}

void EndSubObjectSwitch(TVeskOrvexForm& form) {
    if (!form.SubObjEditing) return;
    form.InspectedObj = form.SavedObj;
    form.SubObjEditing = false;
}

}  // namespace orvex
