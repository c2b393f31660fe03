// The journal's keystrokes in the debugger window: Ctrl+Z undoes the last write of an
// editor, Ctrl+Y redoes it; the property grid then shows the values again.
#pragma once

#include "vcl/controls.h"

namespace orvex {

class TVeskOrvexForm;

bool IsUndoKey(vcl::Word key, vcl::TShiftState shift);
bool IsRedoKey(vcl::Word key, vcl::TShiftState shift);

// Makes the keystrokes work while `window` is the active form, for as long as it exists.
void AddJournalKeys(TVeskOrvexForm& window);

}  // namespace orvex
