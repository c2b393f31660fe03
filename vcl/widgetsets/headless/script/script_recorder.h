// The recorder of sessions: watches what the user does with the program, on any
// widget set, and writes it down as lines of the script runner, so that a script run
// replays the session on the headless widget set and ends in the same state.
//
// A command is written once it is complete: a press and its release at one point are
// one `click`, a click and a double press a `dblclick`, the characters typed into one
// control one `type`, a drop-down and the item chosen one `choose`; a click on a tree
// view's node is a `choose` and on its button an `expand` or `collapse`. The answers of the
// modal windows that a command opened are written before it, as the runner takes them;
// input inside a modal window is not written (the window's answer stands for it). A
// `wait` goes before input when timers are armed, long enough to fire in the replay the
// timers that fired in the session and no others. Input that a script cannot give (a
// control without a path, a key without a name, text typed into a password field) is
// written as a comment.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <optional>
#include <vector>

#include "script_record_clock.h"
#include "vcl/input_watcher.h"

namespace vcl::script {

class TScriptRecorder : public TInputWatcher {
public:
    // Real milliseconds, from any start.
    using TClock = std::function<uint64_t()>;

    // Watches the input from now on (as the input watcher) and writes to `out`.
    TScriptRecorder(std::ostream& out, TClock clock);
    // Finishes, and stops watching.
    ~TScriptRecorder() override;
    TScriptRecorder(const TScriptRecorder&) = delete;
    TScriptRecorder& operator=(const TScriptRecorder&) = delete;

    // Writes the command still open and the wait up to now: what the session did so far
    // is all in the output.
    void Finish();

    void MouseDown(TControl& control, TMouseButton button, TShiftState shift, TPoint at) override;
    void MouseUp(TControl& control, TMouseButton button, TShiftState shift, TPoint at) override;
    void KeyDown(TWinControl& control, Word key, TShiftState shift) override;
    void KeyPress(TWinControl& control, Char key) override;
    void DropDown(TCustomComboBox& combo) override;
    void Select(TCustomComboBox& combo, int index) override;
    void MenuCommand(TMenuItem& item) override;
    void CloseBox(TCustomForm& form) override;
    void InputDone() override;
    void ModalShown(TCustomForm& form) override;
    void ModalEnded(TCustomForm& form) override;
    void MessageBoxAnswered(TModalResult result) override;
    void ColorDialogAnswered(std::optional<TColor> color) override;
    void FontDialogAnswered(const TFont* font) override;
    void TimerChanged(TTimer& timer) override;
    void TimerRemoved(const TTimer& timer) override;
    void TimerFiring(TTimer& timer) override;

private:
    // Skipped: a press that no script can give, whose release is skipped with it.
    enum class TKind {
        Press,
        Click,
        DoublePress,
        DoubleClick,
        Typing,
        Password,
        DropDown,
        Skipped,
        Done
    };

    // The command being written, which the next input may still complete. `Control`
    // only tells whether input goes on at the same control; it is never followed.
    struct TOpen {
        TKind Kind = TKind::Done;
        const TComponent* Control = nullptr;
        String Path;
        TPoint At;
        TMouseButton Button = mbLeft;
        // A pointing command's words after its name (" PATH X Y ctrl"), what is typed,
        // or the lines of a command that is done or skipped.
        String Text;
        // What a press and its release at one point are written as when not `click`
        // (a tree's `choose`, `expand`, `collapse`); empty for `click`.
        String ClickLine = {};
    };

    // Starts the notice of one input: the wait before it, when one is due.
    void BeginInput(bool completesOpen);
    void Open(TOpen open);
    void Done(const TComponent* control, String lines);
    void FlushOpen();
    void Write(const String& line);
    void Answer(const String& line);
    // `focus PATH` before keys for a control that the script has not put the focus on.
    void FollowFocus(const TWinControl& control);
    bool Continues(TKind kind, const TComponent& control) const;

    std::ostream& out_;
    TClock clock_;
    uint64_t lastInput_;
    TRecordClock timers_;
    std::optional<TOpen> open_;
    std::vector<String> openAnswers_;   // of modal windows that the open command opened
    std::vector<String> looseAnswers_;  // of modal windows that came up between commands
    bool inInput_ = false;
    bool swallowTyped_ = false;  // the character of a key written as `key`
    int modalDepth_ = 0;
    String modalText_;  // the text of the outermost modal form's memo as it came up
    String focusPath_;  // where the script has put the focus, as far as it knows
};

}  // namespace vcl::script
