// Watching what the user does: the model's input operations, the answers of modal
// windows and the timers, told to one watcher (a recorder of sessions, say).
//
// Input is told only at the outermost operation: a click that a back end hands to
// the model is told, the keys or clicks that its handlers simulate in turn are not,
// and neither is input given while a modal window runs inside another input (the
// window's own clicks and keys; its answer is told instead). Answers and timers are
// told wherever they happen.
#pragma once

#include <optional>

#include "vcl/controls.h"
#include "vcl/graphics.h"
#include "vcl/widgetset.h"

namespace vcl {

class TCustomComboBox;
class TCustomForm;
class TMenuItem;
class TTimer;

class TInputWatcher {
public:
    virtual ~TInputWatcher() = default;

    // --- Input, before the model acts on it -------------------------------------
    // `shift` as the back end gave it, without the pressed button.
    virtual void MouseDown(TControl& control, TMouseButton button, TShiftState shift,
                           TPoint at) = 0;
    virtual void MouseUp(TControl& control, TMouseButton button, TShiftState shift, TPoint at) = 0;
    virtual void KeyDown(TWinControl& control, Word key, TShiftState shift) = 0;
    virtual void KeyPress(TWinControl& control, Char key) = 0;
    virtual void DropDown(TCustomComboBox& combo) = 0;
    virtual void Select(TCustomComboBox& combo, int index) = 0;
    virtual void MenuCommand(TMenuItem& item) = 0;
    virtual void CloseBox(TCustomForm& form) = 0;
    // The model has done what the input told above asked for.
    virtual void InputDone() = 0;

    // --- Modal windows --------------------------------------------------------------
    // A form about to run modally, and the same form once its loop has ended (its
    // ModalResult is the answer).
    virtual void ModalShown(TCustomForm& form) = 0;
    virtual void ModalEnded(TCustomForm& form) = 0;
    virtual void MessageBoxAnswered(TModalResult result) = 0;
    // The colour chosen; nothing when the dialog was cancelled.
    virtual void ColorDialogAnswered(std::optional<TColor> color) = 0;
    // The font chosen; nil when the dialog was cancelled.
    virtual void FontDialogAnswered(const TFont* font) = 0;

    // --- Timers ---------------------------------------------------------------------
    // Enabled, interval or handler changed: the timer counts its interval from now,
    // when it is active.
    virtual void TimerChanged(TTimer& timer) = 0;
    virtual void TimerRemoved(const TTimer& timer) = 0;
    // About to run the handler of an active timer that fell due.
    virtual void TimerFiring(TTimer& timer) = 0;
};

// The watcher, nil for none (at first). There is one at a time; it stays until it is
// replaced or set to nil, which its owner does before it goes.
void SetInputWatcher(TInputWatcher* watcher);
TInputWatcher* InputWatcher();

}  // namespace vcl
