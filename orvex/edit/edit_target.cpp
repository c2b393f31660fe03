#include "edit/edit_target.h"

#include <algorithm>
#include <initializer_list>

#include "edit/type_names.h"
#include "inspect/grid_rows.h"

namespace orvex {

using namespace vcl;

namespace {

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
    TObject* object = form.ListedComps.Live(ChosenObject(form));
    if (object != nullptr && owner != nullptr) object = form.ListedSubObjects.Live(owner);
    return object != nullptr && PublishesProperty(*object, prop) ? object : nullptr;
}

TObject* LiveEditObject(const TVeskOrvexForm& form) {
    return LiveRowObject(form, form.SubObjEditing ? form.InspectedObj : nullptr, form.EditProp);
}

bool RowShowsProperty(const TStringGrid& grid, int row, PPropInfo prop) {
    return prop != nullptr && row >= 1 && row < grid.RowCount() &&
           CellPropInfo(grid, 0, row) == prop;
}

TWinControl* EditorFor(const TVeskOrvexForm& form, PTypeInfo type) {
    switch (type->Kind) {
        case tkInteger:
            if (IsTypeNamed(type, "TCursor")) return form.ComboCursor;
            if (IsTypeNamed(type, "TColor")) return form.ComboColor;
            return form.EditNum;
        case tkChar:
            return form.EditCh;
        case tkEnumeration:
            return form.ComboEnum;
        case tkString:
        case tkLString:
            return form.EditStr;
        case tkSet:
            return form.ListSet;
        default:
            return nullptr;
    }
}

TWinControl* OpenEditor(const TVeskOrvexForm& form) {
    const std::initializer_list<TWinControl*> editors = {
        form.ComboColor, form.ComboCursor, form.ComboEnum, form.EditNum,
        form.EditStr,    form.EditCh,      form.ListSet};
    for (TWinControl* editor : editors)
        if (editor->Visible()) return editor;
    return nullptr;
}

bool IsEditorOfEditProp(const TVeskOrvexForm& form, const TControl* editor) {
    return editor != nullptr && editor->Visible() && form.EditProp != nullptr &&
           EditorFor(form, form.EditProp->PropType) == editor;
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
