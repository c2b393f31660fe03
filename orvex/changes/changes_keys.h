// The keystrokes of the debugger window for what changed: Ctrl+Z undoes the last write
// of the journal, Ctrl+Y redoes it (the property grid then shows the values again), and
// Ctrl+Shift+C opens the Changes window.
#pragma once

#include <memory>

#include "vcl/controls.h"

namespace orvex {

class TChangesCommands;

bool IsUndoKey(vcl::Word key, vcl::TShiftState shift);
bool IsRedoKey(vcl::Word key, vcl::TShiftState shift);
bool IsChangesKey(vcl::Word key, vcl::TShiftState shift);

// Makes the keystrokes work while the commands' window is the active form, for as long
// as it exists.
void AddChangesKeys(std::shared_ptr<TChangesCommands> commands);

}  // namespace orvex
