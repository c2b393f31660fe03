#include "edit/edit_target.h"

#include "edit/live_objects.h"
#include "inspect/inspector_grid.h"

namespace orvex {

using namespace vcl;

TObject* ChosenObject(const TVeskOrvexForm& form) {
    return form.SubObjEditing ? form.SavedObj : form.InspectedObj;
}

TObject* LiveRowObject(const TVeskOrvexForm& form, TObject* owner, PPropInfo prop) {
    TComponent* component = FindLiveComponent(ChosenObject(form));
    if (component == nullptr) return nullptr;
    TObject* object = component;
    if (owner != nullptr) {
        if (!HoldsSubObject(*component, owner)) return nullptr;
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
