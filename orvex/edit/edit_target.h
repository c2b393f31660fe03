// What the editors act on. The grids and the session keep plain references to the
// application's objects, which may be gone by the time the user edits; every read and
// write of an editor finds its object again here first.
#pragma once

#include "session/inspector_session.h"

namespace orvex {

// The object whose property `prop` a row of the property grid shows: the row's
// sub-object `owner`, or the chosen component when `owner` is nil. Nil when the chosen
// component or the sub-object is not the live object that was listed, or when the
// object's class does not publish `prop`.
vcl::TObject* LiveRowObject(const TInspectorSession& session, vcl::TObject* owner,
                            vcl::PPropInfo prop);

// The object that the open editor reads and writes: the one it was opened for, while it
// lives and is still InspectedObj as LiveRowObject finds it for EditProp; nil otherwise.
vcl::TObject* LiveEditObject(const TInspectorSession& session);

// The one way an in-place editor writes: `value` into EditProp of LiveEditObject, through
// the session's write, and the editor then shows what the object holds; nothing when
// that object is gone or no longer inspected. What the setter raises passes.
void WriteEdited(TInspectorSession& session, const TEditorValue& value);

// True when `row` is a row below the header of the grid and shows `prop`.
bool RowShowsProperty(const vcl::TStringGrid& grid, int row, vcl::PPropInfo prop);

// True when `editor` is open and is the editor of EditProp's kind: the only state in
// which an editor may write. A property selected since the editor opened (EditProp
// replaced under it) makes every write of that editor a no-op.
bool IsEditorOfEditProp(const TInspectorSession& session, const vcl::TControl* editor);

}  // namespace orvex
