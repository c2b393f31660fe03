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
TFont* RowFont(const TVeskOrvexForm& form, TObject* owner, PPropInfo prop) {
    TObject* object = LiveRowObject(form, owner, prop);
    return object != nullptr ? As<TFont>(GetObjectProp(object, prop)) : nullptr;
}

// The property keeps its own font object; only its attributes change.
void EditFont(TVeskOrvexForm& form, TObject* owner, PPropInfo prop) {
    TFont* font = RowFont(form, owner, prop);
    if (font == nullptr) return;
    form.FontDialog1->Font()->Assign(font);
    if (!form.FontDialog1->Execute()) return;
    // The dialog was modal: the application may have changed or freed the object.
    font = RowFont(form, owner, prop);
    if (font == nullptr) return;
    form.Journal.Write(font, JournalLabel(font, {}), ValuePaths(font),
                       [&] { font->Assign(form.FontDialog1->Font()); });
    form.UpdateProps();
}

}  // namespace

void OpenDialogEditor(TVeskOrvexForm& form) {
    // The row may show another property by now, after a listing for another component.
    const PPropInfo prop = form.EditState.EditProp();
    const Integer row = form.EditState.EditRow();
    if (!RowShowsProperty(*form.sgProp, row, prop)) return;
    TObject* owner = form.sgProp->Objects(1, row);
    if (IsTypeNamed(prop->PropType, "TFont")) EditFont(form, owner, prop);
    if (IsTypeNamed(prop->PropType, "TStrings")) {
        TObject* object = LiveRowObject(form, owner, prop);
        if (object == nullptr) return;
        if (auto* list = As<TStrings>(GetObjectProp(object, prop))) EditLinesOf(form, list);
    }
}

}  // namespace orvex
