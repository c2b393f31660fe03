#include "changes/changes_keys.h"

#include "changes/changes_form.h"
#include "edit/edit_routines.h"
#include "window/veskorvex_form.h"

namespace orvex {

using namespace vcl;

namespace {

bool HasModifiers(TShiftState shift, TShiftState wanted) {
    const TShiftState modifiers{ssShift, ssAlt, ssCtrl};
    return shift * modifiers == wanted;
}

}  // namespace

// The values are refreshed as the menu's command does it, which also copes with an
// inspected component freed since.
void WalkJournal(TVeskOrvexForm& window, bool undo) {
    if (undo ? window.Journal.Undo() : window.Journal.Redo()) window.RefreshValues1Click(&window);
}

bool IsUndoKey(Word key, TShiftState shift) {
    return key == 'Z' && HasModifiers(shift, {ssCtrl});
}

bool IsRedoKey(Word key, TShiftState shift) {
    return key == 'Y' && HasModifiers(shift, {ssCtrl});
}

bool IsChangesKey(Word key, TShiftState shift) {
    return key == 'C' && HasModifiers(shift, {ssCtrl, ssShift});
}

// The keys belong to the window: on the application's own forms they stay theirs. In an
// in-place editor Ctrl+Z takes back the typing that is not written yet before it takes
// back a write.
void AddChangesKeys(TVeskOrvexForm& window) {
    Application->AddKeyHook(&window, [&window](Word key, TShiftState shift) {
        if (Screen->ActiveForm() != &window) return false;
        if (IsUndoKey(key, shift) && UndoTyping(window)) return true;
        if (IsUndoKey(key, shift) || IsRedoKey(key, shift)) {
            WalkJournal(window, IsUndoKey(key, shift));
            return true;
        }
        if (!IsChangesKey(key, shift)) return false;
        ShowChangesWindow(window);
        return true;
    });
}

}  // namespace orvex
