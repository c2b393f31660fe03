// The string list editor: a small modal window with a memo of the list's lines and an
// OK and a Cancel button, made for one display.
#include <memory>
#include <optional>
#include <vector>

#include "edit/edit_routines.h"
#include "edit/edit_target.h"
#include "vcl/buttons.h"

namespace orvex {

using namespace vcl;

namespace {

constexpr int kEditorWidth = 250;
constexpr int kEditorHeight = 300;
constexpr int kButtonHeight = 30;

std::vector<String> LinesOf(const TStrings& strings) {
    std::vector<String> lines;
    for (int i = 0; i < strings.Count(); ++i) lines.push_back(strings.Get(i));
    return lines;
}

TBitBtn* AddButton(TForm& form, TBitBtnKind kind, int left) {
    auto* button = new TBitBtn(&form);
    button->SetParent(&form);
    button->SetWidth(form.ClientWidth() / 2);
    button->SetLeft(left);
    button->SetTop(form.ClientHeight() - kButtonHeight);
    button->SetHeight(kButtonHeight);
    button->SetKind(kind);
    return button;
}

// Shows the editor for `lines` and returns the memo's lines when the user confirmed a
// change; none when the user cancelled or confirmed the lines as they were shown.
std::optional<std::vector<String>> RunStringListEditor(const String& propName,
                                                       const std::vector<String>& lines) {
    // A form is complete only when the statement that creates it ends; from then on the
    // window is freed here however the display ends.
    TForm* created = new TForm(Application);
    std::unique_ptr<TForm> form(created);
    form->SetWidth(kEditorWidth);
    form->SetHeight(kEditorHeight);
    // Centred by computation, on the screen's size.
    form->SetLeft(Screen->Width() / 2 - kEditorWidth / 2);
    form->SetTop(Screen->Height() / 2 - kEditorHeight / 2);
    form->SetCaption("StringList Editor for " + propName);
    // The client size is read only once the dialog frame is set.
    form->SetBorderStyle(bsDialog);

    auto* memo = new TMemo(form.get());
    memo->SetParent(form.get());
    memo->SetWidth(form->ClientWidth());
    memo->SetHeight(form->ClientHeight() - kButtonHeight);
    // A line of the list stays one line on the screen, however long it is.
    memo->SetWordWrap(false);
    memo->SetScrollBars(ssBoth);
    for (const String& line : lines) memo->Lines()->Add(line);
    const std::vector<String> shown = LinesOf(*memo->Lines());

    AddButton(*form, bkOK, 0);
    AddButton(*form, bkCancel, form->ClientWidth() / 2);

    if (form->ShowModal() != mrOk) return std::nullopt;
    std::vector<String> edited = LinesOf(*memo->Lines());
    if (edited == shown) return std::nullopt;
    return edited;
}

// True when the property grid's edited row holds `list`, found again from the row.
bool EditedRowHolds(const TInspectorSession& session, const TStrings* list) {
    const PPropInfo prop = session.EditState().EditProp();
    const Integer row = session.EditState().EditRow();
    const TStringGrid& grid = *session.Controls().Grid;
    if (!RowShowsProperty(grid, row, prop)) return false;
    TObject* object = LiveRowObject(session, grid.Objects(1, row), prop);
    return object != nullptr && GetObjectProp(object, prop) == list;
}

}  // namespace

// A list that the edited row holds may go with its owner while the editor is shown, so
// it is written only if the row still holds it then; any other list only while it lives. Confirming
// the lines unchanged leaves the list as it was, with the objects of its strings.
void EditLinesOf(TInspectorSession& session, TStrings* list) {
    if (list == nullptr) return;
    const bool fromEditedRow = EditedRowHolds(session, list);
    const TObjectId identity = list->ObjectId();
    const String label = JournalLabel(list, {});
    const PPropInfo prop = session.EditState().EditProp();
    const std::optional<std::vector<String>> edited =
        RunStringListEditor(prop ? prop->Name.str() : String(), LinesOf(*list));
    if (!edited || (fromEditedRow && !EditedRowHolds(session, list))) return;
    session.Write(list, identity, label, {"Strings"}, [&] {
        list->Clear();
        for (const String& line : *edited) list->Add(line);
    });
}

}  // namespace orvex
