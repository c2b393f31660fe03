// What the window's edit handlers do: each handler of TVeskOrvexForm passes its event
// on to one of these routines.
#pragma once

#include "window/veskorvex_form.h"

namespace orvex {

// A cell of the property or event grid `grid` was selected: the header names the row's
// type, and a value cell becomes the one being edited, with the in-place editor of the
// property's kind opened over it.
void SelectPropCell(TVeskOrvexForm& form, vcl::TStringGrid& grid, int col, int row);

// Keeps `key` only when it may go into the number edit box: a digit or a backspace.
void KeepNumberKey(vcl::Char& key);

// The edit box `editor` was left (`sender` is the control whose exit ran): writes its
// text when it changed and converts, keeps the focus in it when it does not convert,
// and closes it otherwise.
void CommitOnExit(TVeskOrvexForm& form, vcl::TEdit& editor, vcl::TObject* sender);

// The editor `sender` was left: its value cell shows the edited property's value again
// and the editor closes.
void RefreshAndClose(TVeskOrvexForm& form, vcl::TObject* sender);

// Writes the value that the combo box or the set list `editor` stands for.
void CommitChange(TVeskOrvexForm& form, const vcl::TControl& editor);

// The colour combo box's text changed: a named colour is remembered, then written.
void CommitColorText(TVeskOrvexForm& form);

// Chooses the colour in the colour dialog and writes it.
void ChooseColor(TVeskOrvexForm& form);

// Moves the enumeration combo box one value on and writes it.
void StepEnumeration(TVeskOrvexForm& form);

// Enter or Escape in the edit box `editor` leaves it to the property grid; Escape first
// forgets the change. `key` is cleared when it was taken.
void LeaveOnKey(TVeskOrvexForm& form, vcl::TEdit* editor, vcl::Word& key, vcl::TShiftState shift);

// Opens the dialog editor of the value cell selected last: the font dialog or the
// string list editor.
void OpenDialogEditor(TVeskOrvexForm& form);

// Edits the lines of `list` in the string list editor.
void EditLinesOf(TVeskOrvexForm& form, vcl::TStrings* list);

}  // namespace orvex
