/*
 * Raises the debugger window from a key hook that returns true only for its own keystroke.
 */
#include "component/front_shortcut.h"

#include "window/veskorvex_form.h"

namespace orvex {

using namespace vcl;

bool IsFrontShortCut(Word key, TShiftState shift) {
    const TShiftState modifiers{ssShift, ssAlt, ssCtrl};
    return key == 'I' && shift * modifiers == TShiftState{ssShift, ssCtrl};
}

void BringWindowToFront(TVeskOrvexForm& window) {
    if (window.Timer1->Enabled()) window.ShowNow();
    if (window.WindowState() == wsMinimized) window.SetWindowState(wsNormal);
    window.Show();
    window.BringToFront();
    window.Activate();
}

void AddFrontShortCut(TVeskOrvexForm& window) {
    Application->AddKeyHook(&window, [&window](Word key, TShiftState shift) {
        if (!IsFrontShortCut(key, shift)) return false;
        BringWindowToFront(window);
        return true;
    });
}

}  // namespace orvex
