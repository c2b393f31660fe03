/*
 * Finds an editor's object again before it is used, and writes the edited value into it. The row
 * lookup goes from the chosen component to the listed sub-object and then checks the class's
 * property records; the editor lookup adds a comparison with the object the editor was opened for.
 * A write starts from that second lookup and runs the setter inside the session's journalled
 * write.
 */
#include "edit/edit_target.h"

#include <algorithm>

#include "edit/in_place_editors.h"
#include "rows/grid_cells.h"
#include "rows/value_text.h"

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

TObject* LiveRowObject(const TInspectorSession& session, TObject* owner, PPropInfo prop) {
    TObject* object = session.LiveChosen();
    // A sub-object is looked up only while the chosen component lives; once that is gone, the
    // result stays nil.
    if (object != nullptr && owner != nullptr) object = session.ListedSubObjects().Live(owner);
    return object != nullptr && PublishesProperty(*object, prop) ? object : nullptr;
}

TObject* LiveEditObject(const TInspectorSession& session) {
    const TEditState& state = session.EditState();
    TObject* object = LiveRowObject(session, state.SwitchedSubObject(), state.EditProp());
    // Once a switch has ended, the lookup yields the chosen component, which is not the sub-object
    // the editor opened on, so the result is nil.
    return object != nullptr && object == state.EditTarget() ? object : nullptr;
}

void WriteEdited(TInspectorSession& session, const TEditorValue& value) {
    TObject* object = LiveEditObject(session);
    if (object == nullptr) return;
    const PPropInfo prop = session.EditState().EditProp();
    const String name = prop->Name.str();
    session.Write(object, object->ObjectId(), JournalLabel(object, name), {name},
                  [&] { WriteEditorValue(*object, prop, value); });
    session.EditState().SetShownText(PropValueText(object, prop));
}

bool RowShowsProperty(const TStringGrid& grid, int row, PPropInfo prop) {
    // The bounds come before the cell is read; with a RowCount of 5, rows 1 to 4 pass.
    return prop != nullptr && row >= 1 && row < grid.RowCount() &&
           CellPropInfo(grid, 0, row) == prop;
}

bool IsEditorOfEditProp(const TInspectorSession& session, const TControl* editor) {
    const PPropInfo prop = session.EditState().EditProp();
    return editor != nullptr && editor->Visible() && prop != nullptr &&
           EditorFor(session.Controls(), prop->PropType) == editor;
}

}  // namespace orvex
