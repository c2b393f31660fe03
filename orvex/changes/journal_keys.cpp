#include "changes/journal_keys.h"

#include "window/veskorvex_form.h"

namespace orvex {

using namespace vcl;

namespace {

bool IsCtrlOnly(TShiftState shift) {
    const TShiftState modifiers{ssShift, ssAlt, ssCtrl};
    return shift * modifiers == TShiftState{ssCtrl};
}

}  // namespace

bool IsUndoKey(Word key, TShiftState shift) {
    return key == 'Z' && IsCtrlOnly(shift);
}

bool IsRedoKey(Word key, TShiftState shift) {
    return key == 'Y' && IsCtrlOnly(shift);
}

// The keys belong to the window: on the application's own forms they stay theirs.
void AddJournalKeys(TVeskOrvexForm& window) {
    Application->AddKeyHook(&window, [&window](Word key, TShiftState shift) {
        if (Screen->ActiveForm() != &window) return false;
        bool undo = IsUndoKey(key, shift);
        if (!undo && !IsRedoKey(key, shift)) return false;
        // The values are refreshed as the menu's command does it, which also copes with
        // an inspected component freed since.
        if (undo ? window.Journal.Undo() : window.Journal.Redo())
            window.RefreshValues1Click(&window);
        return true;
    });
}

}  // namespace orvex
