/*
 * Turns the notices of an input watcher into script lines, holding back one command in `open_`
 * because a later notice may still change it. An input notice, unless it is a lone modifier key,
 * starts with BeginInput, which writes a due wait and the answers left from between commands; it
 * then reshapes `open_` or flushes it and opens another. InputDone ends the notice, and `inInput_`
 * decides in between which command a modal answer belongs to. Timer notices write nothing and only
 * feed `timers_`, which works out the waits. The last command reaches the output only through
 * Finish, which the destructor also calls.
 */
#include "script_recorder.h"

#include <ostream>

#include "script_record_lines.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"

namespace vcl::script {

namespace {

// Drops the button and double-click states, so that `Empty()` on the result means that no key was
// held: {ssCtrl, ssDouble} gives {ssCtrl}, and {ssDouble} gives an empty set.
TShiftState HeldKeys(TShiftState shift) {
    TShiftState keys;
    for (TShiftStateItem key : {ssShift, ssCtrl, ssAlt})
        if (shift.Contains(key)) keys.Include(key);
    return keys;
}

bool IsPasswordField(const TWinControl& control) {
    const auto* edit = dynamic_cast<const TCustomEdit*>(&control);
    return edit && edit->PasswordChar() != '\0';
}

bool IsModifierKey(Word key) {
    constexpr Word Shift = 16, Control = 17, Alt = 18;
    return key == Shift || key == Control || key == Alt;
}

// The leading `#` makes the runner pass over the line, so input that cannot be replayed leaves a
// trace without failing the script.
String Unnamed(const char* what, const TComponent& component) {
    return String("# ") + what + " " + component.ClassName() + " without a path: not written";
}

}  // namespace

// `lastInput_` is read through the member `clock_`, since the parameter has been moved from by
// then; `clock_` must therefore stay declared before `lastInput_`.
TScriptRecorder::TScriptRecorder(std::ostream& out, TClock clock)
    : out_(out), clock_(std::move(clock)), lastInput_(clock_()) {
    SetInputWatcher(this);
}

// Finish still writes to `out_`, so the stream must outlive the recorder. The watcher is cleared
// only if it is still this one; another that was set meanwhile stays.
TScriptRecorder::~TScriptRecorder() {
    Finish();
    if (InputWatcher() == this) SetInputWatcher(nullptr);
}

void TScriptRecorder::Finish() {
    BeginInput(false);
    // BeginInput leaves the open command alone when there is neither a wait nor a loose answer, so
    // it is flushed here in any case.
    FlushOpen();
    for (const String& answer : std::exchange(looseAnswers_, {})) Write(answer);
    inInput_ = false;
    out_.flush();
}

void TScriptRecorder::BeginInput(bool completesOpen) {
    inInput_ = true;
    const uint64_t now = clock_();
    const uint64_t wait = timers_.WaitBefore(now - lastInput_);
    lastInput_ = now;
    if (wait == 0 && looseAnswers_.empty()) return;
    // Input that completes the open command (a release, a double press, a choice from
    // the list) makes one line with it; the wait goes before that line.
    if (!completesOpen) FlushOpen();
    // Loose answers go before the wait: a window that a timer opened between two commands opens
    // again during the replayed wait, and its answer must be there by then.
    for (const String& answer : std::exchange(looseAnswers_, {})) Write(answer);
    if (wait > 0) Write("wait " + IntToStr(static_cast<int64_t>(wait)));
}

void TScriptRecorder::Open(TOpen open) {
    FlushOpen();
    open_ = std::move(open);
}

void TScriptRecorder::Done(const TComponent* control, String lines) {
    Open({TKind::Done, control, "", {}, mbLeft, std::move(lines)});
}

bool TScriptRecorder::Continues(TKind kind, const TComponent& control) const {
    return open_ && open_->Kind == kind && open_->Control == &control;
}

// Writes the open command after the answers of the windows it opened: a click that brought up a
// message box becomes the `answer` line, then the `click` line. With nothing open it does nothing,
// so callers may flush twice.
void TScriptRecorder::FlushOpen() {
    if (!open_) return;
    for (const String& answer : std::exchange(openAnswers_, {})) Write(answer);
    const TOpen open = *std::exchange(open_, std::nullopt);
    switch (open.Kind) {
        case TKind::Press:
            Write("mousedown" + open.Text + ButtonWord(open.Button));
            break;
        case TKind::Click:
            if (!open.ClickLine.empty())
                Write(open.ClickLine);
            else
                Write((open.Button == mbRight ? "rclick" : "click") + open.Text);
            break;
        // A double press whose release went elsewhere (to the dialog that it opened).
        case TKind::DoublePress:
        case TKind::DoubleClick:
            Write("dblclick" + open.Text);
            break;
        case TKind::Typing:
            Write(TypeLines(open.Text));
            break;
        case TKind::Password:
            Write("# typed into " + open.Path + ", a password field: not written");
            break;
        case TKind::DropDown:
            // Dropping the list down took the focus.
            Write("focus " + open.Path);
            focusPath_ = open.Path;
            Write("# " + open.Path + " dropped down, nothing chosen: not written");
            break;
        case TKind::Skipped:
        case TKind::Done:
            Write(open.Text);
            break;
    }
}

// `line` may hold several lines joined by line breaks; only the last break is added here.
void TScriptRecorder::Write(const String& line) {
    out_ << line << '\n';
    out_.flush();
}

// Within an input notice the answer belongs to the open command and waits for FlushOpen; outside
// one it is kept for the next BeginInput.
void TScriptRecorder::Answer(const String& line) {
    (inInput_ ? openAnswers_ : looseAnswers_).push_back(line);
}

void TScriptRecorder::FollowFocus(const TWinControl& control) {
    const std::optional<String> path = PathOf(control);
    if (!path || *path == focusPath_) return;
    Write("focus " + *path);
    focusPath_ = *path;
}

void TScriptRecorder::MouseDown(TControl& control, TMouseButton button, TShiftState shift,
                                TPoint at) {
    // Decided before BeginInput, which would otherwise flush the click that this press turns into
    // a `dblclick`. A double press at another point or with another button starts a press of its
    // own.
    const bool doubles = shift.Contains(ssDouble) && Continues(TKind::Click, control) &&
                         open_->At == at && button == mbLeft;
    BeginInput(doubles);
    swallowTyped_ = false;
    if (doubles) {
        open_->Kind = TKind::DoublePress;
        return;
    }
    const std::optional<String> path = PathOf(control);
    if (!path || !InClientArea(control, at))
        return Open({TKind::Skipped, &control, "", at, button, Unnamed("a press on", control)});
    const TShiftState keys = button == mbLeft ? HeldKeys(shift) : TShiftState{};
    const String words = PointingLine("", *path, control, at, keys);
    const std::optional<String> click =
        button == mbLeft && keys.Empty() ? TreeClickLine(*path, control, at) : std::nullopt;
    Open({TKind::Press, &control, *path, at, button, words, click.value_or("")});
    // The press itself moves the focus in the replay, so no `focus` line is written. This must
    // come after Open, which may flush a drop-down and set `focusPath_` to the combo box.
    if (auto* windowed = dynamic_cast<TWinControl*>(&control); windowed && windowed->CanFocus())
        focusPath_ = *path;
}

void TScriptRecorder::MouseUp(TControl& control, TMouseButton button, TShiftState, TPoint at) {
    // `pressed` also keeps `open_` alive: it makes BeginInput hold the command back, so `open_`
    // can still be read below.
    const bool pressed =
        (Continues(TKind::Press, control) || Continues(TKind::DoublePress, control)) &&
        open_->Button == button;
    BeginInput(pressed || Continues(TKind::Skipped, control));
    // The open comment already stands for the whole press, so its release adds nothing.
    if (Continues(TKind::Skipped, control)) return;
    if (pressed && open_->At == at) {
        open_->Kind = open_->Kind == TKind::Press ? TKind::Click : TKind::DoubleClick;
        // FlushOpen would write a middle click as a plain `click`, so it is kept as a finished
        // pair of lines, `mousedown ... middle` and `mouseup ... middle`.
        if (button == mbMiddle) {
            open_->Kind = TKind::Done;
            open_->Text = "mousedown" + open_->Text + " middle\nmouseup" + open_->Text + " middle";
        }
        return;
    }
    // The release is at another point or belongs to no open press. A press at 5,5 released at 40,5
    // becomes `mousedown`, then `mouseup`, each with its own point.
    FlushOpen();
    const std::optional<String> path = PathOf(control);
    if (!path || !InClientArea(control, at))
        return Done(&control, Unnamed("a release over", control) +
                                  (path ? " (" + *path + ", outside its client area)" : ""));
    Done(&control, PointingLine("mouseup", *path, control, at) + ButtonWord(button));
}

// A key that types (a letter or a digit, with Shift or none; a blank within typing) is
// written as the text it types; other keys by their names, their characters swallowed.
// The modifier keys alone are no input of a script's.
void TScriptRecorder::KeyDown(TWinControl& control, Word key, TShiftState shift) {
    if (IsModifierKey(key)) return;
    BeginInput(false);
    swallowTyped_ = false;
    const TShiftState keys = HeldKeys(shift);
    const bool command = keys.Contains(ssCtrl) || keys.Contains(ssAlt);
    const bool letterOrDigit = (key >= '0' && key <= '9') || (key >= 'A' && key <= 'Z');
    if (!command && (letterOrDigit || (key == VK_SPACE && Continues(TKind::Typing, control))))
        return;
    const std::optional<String> line = KeyLine(key, keys);
    FlushOpen();
    // `swallowTyped_` stays false here, so if the key also types a character, KeyPress still
    // records it.
    if (!line)
        return Done(&control, "# key " + IntToStr(key) + " (no name in scripts): not written");
    // FollowFocus writes at once, so the open command has to be flushed first or the `focus` line
    // would come before it.
    FollowFocus(control);
    Done(&control, *line);
    swallowTyped_ = true;
}

void TScriptRecorder::KeyPress(TWinControl& control, Char key) {
    BeginInput(false);
    // Taken once: the character after a key written as `key` is dropped, and the next one counts
    // again.
    if (std::exchange(swallowTyped_, false)) return;
    if (IsPasswordField(control)) {
        // A run of characters in one password field shares a single comment, and the characters
        // are not kept.
        if (Continues(TKind::Password, control)) return;
        FlushOpen();
        const String path = PathOf(control).value_or(control.ClassName());
        return Open({TKind::Password, &control, path, {}, mbLeft, ""});
    }
    // A wait written by BeginInput has closed the typing by now, so "ab" with a timer due in
    // between becomes `type a`, the wait, then `type b`.
    if (Continues(TKind::Typing, control)) {
        open_->Text += key;
        return;
    }
    FlushOpen();
    FollowFocus(control);
    Open({TKind::Typing, &control, "", {}, mbLeft, String(1, key)});
}

void TScriptRecorder::DropDown(TCustomComboBox& combo) {
    BeginInput(false);
    const std::optional<String> path = PathOf(combo);
    if (!path) return Done(&combo, Unnamed("a drop-down of", combo));
    Open({TKind::DropDown, &combo, *path, {}, mbLeft, ""});
}

void TScriptRecorder::Select(TCustomComboBox& combo, int index) {
    BeginInput(Continues(TKind::DropDown, combo));
    const std::optional<String> path = PathOf(combo);
    if (!path) return Done(&combo, Unnamed("a choice in", combo));
    const String item = combo.Items()->Get(index);
    // The choice replaces the drop-down in place, so its `focus` line and its "nothing chosen"
    // comment are not written. A choice without a drop-down gets a line of its own.
    if (Continues(TKind::DropDown, combo)) {
        open_->Kind = TKind::Done;
        open_->Text = ChooseLine(*path, item);
        return;
    }
    Done(&combo, ChooseLine(*path, item));
}

void TScriptRecorder::MenuCommand(TMenuItem& item) {
    BeginInput(false);
    Done(&item, MenuLine(item));
}

void TScriptRecorder::CloseBox(TCustomForm& form) {
    BeginInput(false);
    const std::optional<String> path = PathOf(form);
    Done(&form, path ? "close " + *path : Unnamed("the close box of", form));
}

void TScriptRecorder::InputDone() {
    inInput_ = false;
}

void TScriptRecorder::ModalShown(TCustomForm& form) {
    // Only the outermost modal form counts. If it opens a second one, the depth goes 1, 2, 1, 0
    // and a single answer is written, at 0; ModalShown and ModalEnded must therefore come in
    // pairs.
    if (modalDepth_++ == 0) modalText_ = ModalMemoText(form);
}

void TScriptRecorder::ModalEnded(TCustomForm& form) {
    if (--modalDepth_ == 0) Answer(ModalFormAnswer(form, modalText_));
}

void TScriptRecorder::MessageBoxAnswered(TModalResult result) {
    // At a greater depth the box was opened from inside a modal form, whose own answer stands for
    // it; the colour and font dialogs follow the same rule.
    if (modalDepth_ == 0) Answer(MessageBoxAnswer(result));
}

void TScriptRecorder::ColorDialogAnswered(std::optional<TColor> color) {
    if (modalDepth_ == 0) Answer(ColorAnswer(color));
}

void TScriptRecorder::FontDialogAnswered(const TFont* font) {
    if (modalDepth_ == 0) Answer(FontAnswer(font));
}

void TScriptRecorder::TimerChanged(TTimer& timer) {
    timers_.TimerChanged(timer, timer.Active(), timer.Interval());
}

void TScriptRecorder::TimerRemoved(const TTimer& timer) {
    timers_.TimerRemoved(timer);
}

void TScriptRecorder::TimerFiring(TTimer& timer) {
    timers_.TimerFiring(timer, timer.Interval());
}

}  // namespace vcl::script
