#include "edit/edit_target.h"

#include <algorithm>

#include "edit/in_place_editors.h"
#include "rows/value_text.h"
#include "window/grid_rows.h"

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

TObject* LiveRowObject(const TVeskOrvexForm& form, TObject* owner, PPropInfo prop) {
    TObject* object = form.ListedComps.Live(form.EditState.ChosenObject());
    if (object != nullptr && owner != nullptr) object = form.ListedSubObjects.Live(owner);
    return object != nullptr && PublishesProperty(*object, prop) ? object : nullptr;
}

TObject* LiveEditObject(const TVeskOrvexForm& form) {
    const TEditState& state = form.EditState;
    TObject* object = LiveRowObject(form, state.SwitchedSubObject(), state.EditProp());
    return object != nullptr && object == state.EditTarget() ? object : nullptr;
}

void WriteEdited(TVeskOrvexForm& form, const TEditorValue& value) {
    TObject* object = LiveEditObject(form);
    if (object == nullptr) return;
    const PPropInfo prop = form.EditState.EditProp();
    const String name = prop->Name.str();
    form.Journal.Write(object, JournalLabel(object, name), {name},
                       [&] { WriteEditorValue(*object, prop, value); });
    form.EditState.SetShownText(PropValueText(object, prop));
}

bool RowShowsProperty(const TStringGrid& grid, int row, PPropInfo prop) {
    return prop != nullptr && row >= 1 && row < grid.RowCount() &&
           CellPropInfo(grid, 0, row) == prop;
}

bool IsEditorOfEditProp(const TVeskOrvexForm& form, const TControl* editor) {
    const PPropInfo prop = form.EditState.EditProp();
    return editor != nullptr && editor->Visible() && prop != nullptr &&
           EditorFor(form, prop->PropType) == editor;
}

}  // namespace orvex
