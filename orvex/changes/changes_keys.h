// The keystrokes of the debugger window for what changed: Ctrl+Z undoes the last write
// of an editor, Ctrl+Y redoes it (the property grid then shows the values again), and
// Ctrl+Shift+C opens the Changes window.
#pragma once

#include "vcl/controls.h"

namespace orvex {

class TVeskOrvexForm;

bool IsUndoKey(vcl::Word key, vcl::TShiftState shift);
bool IsRedoKey(vcl::Word key, vcl::TShiftState shift);
bool IsChangesKey(vcl::Word key, vcl::TShiftState shift);

// Undoes (`undo`) or redoes the last write of the journal, as the keys do.
void WalkJournal(TVeskOrvexForm& window, bool undo);

// Makes the keystrokes work while `window` is the active form, for as long as it exists.
void AddChangesKeys(TVeskOrvexForm& window);

}  // namespace orvex
