// A double-click on the property grid opens the dialog editor of the property whose
// value cell was selected last: the font dialog for a font, the string list editor for
// a string list.
#include "edit/edit_routines.h"
#include "edit/edit_target.h"
#include "rows/type_rules.h"

namespace orvex {

using namespace vcl;

namespace {

// The font that `prop` of the row's object holds, found again from the row; nil when
// the object is gone or holds no font.
TFont* RowFont(const TInspectorSession& session, TObject* owner, PPropInfo prop) {
    TObject* object = LiveRowObject(session, owner, prop);
    return object != nullptr ? As<TFont>(GetObjectProp(object, prop)) : nullptr;
}

// The property keeps its own font object; only its attributes change.
void EditFont(TInspectorSession& session, TObject* owner, PPropInfo prop) {
    TFont* font = RowFont(session, owner, prop);
    if (font == nullptr) return;
    TFontDialog& dialog = *session.Controls().FontDialog;
    dialog.Font()->Assign(font);
    if (!dialog.Execute()) return;
    // The dialog was modal: the application may have changed or freed the object.
    font = RowFont(session, owner, prop);
    if (font == nullptr) return;
    session.Write(font, font->ObjectId(), JournalLabel(font, {}), ValuePaths(font),
                  [&] { font->Assign(dialog.Font()); });
    session.RefreshValues();
}

}  // namespace

void OpenDialogEditor(TInspectorSession& session) {
    // The row may show another property by now, after a listing for another component.
    const PPropInfo prop = session.EditState().EditProp();
    const Integer row = session.EditState().EditRow();
    const TStringGrid& grid = *session.Controls().Grid;
    if (!RowShowsProperty(grid, row, prop)) return;
    TObject* owner = grid.Objects(1, row);
    if (IsTypeNamed(prop->PropType, "TFont")) EditFont(session, owner, prop);
    if (IsTypeNamed(prop->PropType, "TStrings")) {
        TObject* object = LiveRowObject(session, owner, prop);
        if (object == nullptr) return;
        if (auto* list = As<TStrings>(GetObjectProp(object, prop))) EditLinesOf(session, list);
    }
}

}  // namespace orvex
