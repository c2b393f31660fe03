// What the window's edit handlers do: each handler of the debugger window passes its
// event on to one of these routines, which act on the window's session and the editor
// controls it holds.
#pragma once

#include "session/inspector_session.h"

namespace orvex {

// A cell of the property or event grid `grid` was selected: the header names the row's
// type, and a value cell becomes the one being edited, with the in-place editor of the
// property's kind opened over it.
void SelectPropCell(TInspectorSession& session, vcl::TStringGrid& grid, int col, int row);

// Keeps `key` only when it may go into the number edit box `edit` where its caret is: a
// digit or a backspace, and a minus as the first character; nothing goes in front of a
// minus.
void KeepNumberKey(const vcl::TEdit& edit, vcl::Char& key);

// The edit box `editor` was left (`sender` is the control whose exit ran): writes its
// text when it changed and converts, keeps the focus in it when it does not convert,
// and closes it otherwise.
void CommitOnExit(TInspectorSession& session, vcl::TEdit& editor, vcl::TObject* sender);

// The editor `sender` was left: its value cell shows the edited property's value again
// and the editor closes.
void RefreshAndClose(TInspectorSession& session, vcl::TObject* sender);

// Writes the value that the combo box or the set list `editor` stands for.
void CommitChange(TInspectorSession& session, const vcl::TControl& editor);

// The colour combo box's text changed: a named colour is remembered, then written.
void CommitColorText(TInspectorSession& session);

// Chooses the colour in the colour dialog and writes it.
void ChooseColor(TInspectorSession& session);

// Moves the enumeration combo box one value on and writes it.
void StepEnumeration(TInspectorSession& session);

// A key in the open in-place editor `editor`. Enter leaves it to the property grid as a
// click elsewhere does (a drop-down list writes its shown choice first); Escape puts back
// the value it opened with and leaves (the set list leaves as it is); Up, Down, Page Up
// and Page Down move to another row of the grid, in the set list its caret. With a
// drop-down list open, the list takes the keys and Enter and Escape close it. `key` is
// cleared when it was taken.
void EditorKey(TInspectorSession& session, vcl::TWinControl* editor, vcl::Word& key,
               vcl::TShiftState shift);

// Ctrl+Z in the open in-place editor: the typing not written yet is undone, the editor
// shows the value again. False, doing nothing, when there is no such typing, and the
// key is the journal's.
bool UndoTyping(TInspectorSession& session);

// After the property grid was listed again: the open editor goes to the row that shows
// its property of its object now, with the value the property has (what was typed stays
// where the value is as it was), or closes unwritten where no row shows it.
void FollowListing(TInspectorSession& session);

// After the property grid turned or was resized: the open editor follows its row, out
// of sight while the row is.
void FollowScroll(TInspectorSession& session);

// Opens the dialog editor of the value cell selected last: the font dialog or the
// string list editor.
void OpenDialogEditor(TInspectorSession& session);

// Edits the lines of `list` in the string list editor.
void EditLinesOf(TInspectorSession& session, vcl::TStrings* list);

}  // namespace orvex
