#include "changes/changes_keys.h"

#include "changes/changes_commands.h"
#include "edit/edit_routines.h"

namespace orvex {

using namespace vcl;

namespace {

bool HasModifiers(TShiftState shift, TShiftState wanted) {
    const TShiftState modifiers{ssShift, ssAlt, ssCtrl};
    return shift * modifiers == wanted;
}

}  // namespace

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
void AddChangesKeys(std::shared_ptr<TChangesCommands> commands) {
    TVeskOrvexForm& window = commands->Window();
    Application->AddKeyHook(&window, [commands](Word key, TShiftState shift) {
        if (Screen->ActiveForm() != &commands->Window()) return false;
        TInspectorSession& session = commands->Session();
        if (IsUndoKey(key, shift) && UndoTyping(session)) return true;
        if (IsUndoKey(key, shift)) {
            session.Undo();
            return true;
        }
        if (IsRedoKey(key, shift)) {
            session.Redo();
            return true;
        }
        if (!IsChangesKey(key, shift)) return false;
        commands->ShowChangesWindow();
        return true;
    });
}

}  // namespace orvex
