// The keystroke that brings the debugger window to the front from any form of the
// program: Ctrl+Shift+I.
#pragma once

#include "vcl/controls.h"

namespace orvex {

class TVeskOrvexForm;

bool IsFrontShortCut(vcl::Word key, vcl::TShiftState shift);

// Brings `window` to the front: a window that has not come up yet comes up now, as its
// start-up timer would bring it; a minimized one is restored; then it is activated.
void BringWindowToFront(TVeskOrvexForm& window);

// Makes the keystroke work on every form for as long as `window` exists.
void AddFrontShortCut(TVeskOrvexForm& window);

}  // namespace orvex
