// The in-place editors of the property grid, in one table: which control each is, which
// property types it edits, how it opens on a value and what it writes back.
#pragma once

#include <optional>

#include "session/inspector_session.h"

namespace orvex {

struct TInPlaceEditor {
    // The editor's control.
    vcl::TWinControl* (*Control)(const TEditorControls& controls);
    // True for the property types the editor edits.
    bool (*Edits)(vcl::PTypeInfo type);
    // Shows the value of `prop` of `object` in the control. Writes nothing.
    void (*Open)(TInspectorSession& session, vcl::TObject& object, vcl::PPropInfo prop);
    // How many cell heights the open editor is high.
    int Rows;
    // The value that the control's content stands for, for the edited property; none
    // when it stands for no value. Raises EConvertError for a text that does not convert,
    // ERangeError saying the range for a number that does not fit.
    std::optional<TEditorValue> (*Value)(const TInspectorSession& session);
    // What the user is told when leaving an edit box whose text does not convert; nil
    // for the editors whose content always stands for a value or for none.
    const char* Refusal;
};

// The entry of the editor of properties of `type`, the first of the table whose type
// test holds; nil for the kinds that have none.
const TInPlaceEditor* EditorEntryFor(vcl::PTypeInfo type);

// The entry whose control is `control`; nil for any other control.
const TInPlaceEditor* EditorEntryOf(const TEditorControls& controls, const vcl::TControl* control);

// The in-place editor for a property of `type`; nil for the kinds that have none.
vcl::TWinControl* EditorFor(const TEditorControls& controls, vcl::PTypeInfo type);

// The in-place editor that is open (shown); nil when none is, and in a session without
// editors.
vcl::TWinControl* OpenEditor(const TEditorControls& controls);

// Writes `value` to `prop` of `object`.
void WriteEditorValue(vcl::TObject& object, vcl::PPropInfo prop, const TEditorValue& value);
// The value of `prop` of `object` as its editor writes it.
TEditorValue ReadEditorValue(const vcl::TObject& object, vcl::PPropInfo prop);

}  // namespace orvex
