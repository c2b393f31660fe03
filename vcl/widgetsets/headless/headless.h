// The headless widget set: a deterministic back end without windows.
//
// It keeps a virtual clock that moves only when asked (AdvanceTime, Run), a queue of
// posted calls, the timers, and nested modal loops that take queued answers. Message
// boxes and the common dialogs take queued answers too, and everything shown is
// recorded. Each control's peer counts the changes it was told of. What a user's hand
// does comes in through THeadlessInput (headless_input.h).
//
//   THeadlessWidgetSet& headless = UseHeadlessWidgetSet();
//   headless.OnNextModal([](TCustomForm& dialog) { dialog.SetModalResult(mrOk); });
//   THeadlessInput(headless).Click(*button);
//   headless.AdvanceTime(2000);
#pragma once

#include <array>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "vcl/forms.h"

namespace vcl {

class THeadlessWidgetSet;

// The peer of one control: what it was told, change by change.
class THeadlessPeer : public TWidgetPeer {
public:
    THeadlessPeer(THeadlessWidgetSet& widgetSet, TControl& control);
    ~THeadlessPeer() override;
    THeadlessPeer(const THeadlessPeer&) = delete;
    THeadlessPeer& operator=(const THeadlessPeer&) = delete;

    void Changed(TChange change) override;

    TControl& Control() const { return control_; }
    // How often the peer was told of `change`.
    int Count(TChange change) const { return counts_[static_cast<size_t>(change)]; }
    // How often the control would have been drawn again: every change but the cursor.
    int Redraws() const { return redraws_; }

private:
    friend class THeadlessWidgetSet;
    THeadlessWidgetSet* widgetSet_;  // nil once the widget set is gone
    TControl& control_;
    std::array<int, static_cast<size_t>(TChange::Contents) + 1> counts_{};
    int redraws_ = 0;
};

// A message box as it was shown, with the answer it gave.
struct THeadlessMessageBox {
    String Caption;
    String Text;
    TMsgDlgType Type = mtInformation;
    TMsgDlgButtons Buttons;
    TModalResult Result = mrNone;
};

// A colour dialog as it was shown: the colour it started with and the one chosen (none
// when cancelled).
struct THeadlessColorDialog {
    TColor Initial = clBlack;
    std::optional<TColor> Chosen;
};

// A font dialog as it was shown: the font it started with and whether it was confirmed.
struct THeadlessFontDialog {
    String Name;
    int Height = 0;
    TFontStyles Style;
    TColor Color = clBlack;
    bool Confirmed = false;
};

class THeadlessWidgetSet : public TWidgetSet {
public:
    THeadlessWidgetSet();
    ~THeadlessWidgetSet() override;

    String Name() const override { return "Headless"; }
    std::unique_ptr<TWidgetPeer> CreatePeer(TControl* control) override;

    // --- Clock and timers ---------------------------------------------------------
    // Virtual milliseconds since the widget set was made.
    uint64_t TickCount() const override { return now_; }
    void TimerChanged(TTimer* timer) override;
    void TimerRemoved(TTimer* timer) override;
    // Moves the clock `ms` on, firing each timer that falls due on the way, in time
    // order (timers due together in the order they were armed), each through
    // Application->Dispatch and followed by the calls it posted. A periodic timer is
    // armed again for its next interval; a timer disabled or freed in its handler does
    // not fire again.
    void AdvanceTime(uint64_t ms);
    // The active timers.
    int TimerCount() const { return static_cast<int>(timers_.size()); }

    // --- Message loop -------------------------------------------------------------
    void Post(std::function<void()> call) override;
    // Queues the call behind those that other threads posted before it; the next
    // ProcessMessages runs it after the calls posted on the loop's own thread so far.
    void PostFromThread(std::function<void()> call) override;
    // Runs the calls pending now, in order, each through Application->Dispatch; what
    // they post waits for the next round.
    void ProcessMessages() override;
    // The calls posted on the loop's own thread that wait to run.
    int PendingCalls() const { return static_cast<int>(posted_.size()); }
    // Processes posted calls and, when none is left, moves the clock to the next timer,
    // until `done` says so, nothing is left to do, or the clock has gone RunLimit past
    // the start (a periodic timer alone would run forever). On the real clock it waits
    // instead, until `done` says so.
    void Run(const std::function<bool()>& done) override;
    void SetRunLimit(uint64_t ms) { runLimit_ = ms; }
    // Whether Run follows the real clock: it sleeps until the next timer falls due or
    // another thread posts a call, and moves the clock on by the time that passed. A
    // program that other processes talk to runs so; the clock still moves at once for
    // AdvanceTime. Off by default: the clock moves only when asked.
    void SetRealClock(bool on) { realClock_ = on; }
    bool RealClock() const { return realClock_; }

    // --- Modal windows ------------------------------------------------------------
    // Runs the next queued handler with the modal form (it answers as the user would,
    // say by clicking its OK button), then the calls it posted. A form that still has
    // no ModalResult, or one shown with no handler queued, ends with mrCancel.
    void RunModal(TCustomForm* form) override;
    void OnNextModal(std::function<void(TCustomForm&)> handler);
    // Called with each modal form as it comes up, before its answer runs, so that what
    // it shows can be recorded; nil for none. There is one watcher at a time.
    void WatchModals(std::function<void(const TCustomForm&)> watcher) {
        modalWatcher_ = std::move(watcher);
    }
    // The captions of the forms shown modally, in order.
    const std::vector<String>& ModalCaptions() const { return modalCaptions_; }
    // The innermost modal form, or nil.
    TCustomForm* ModalForm() const { return modalForms_.empty() ? nullptr : modalForms_.back(); }

    // --- Message boxes and dialogs ------------------------------------------------
    // Answers with the next queued result, else with the result of the first of its
    // buttons (in the order of TMsgDlgBtn: mbYes gives mrYes, mbOK gives mrOk, ...).
    TModalResult MessageBox(const TMessageBoxRequest& request) override;
    void AnswerMessageBox(TModalResult result);
    const std::vector<THeadlessMessageBox>& MessageBoxes() const { return messageBoxes_; }
    // A queued colour (none cancels); without an answer the dialog is cancelled.
    bool ExecuteColorDialog(TColor& color, TCustomColorSlots& customColors) override;
    void AnswerColorDialog(std::optional<TColor> answer);
    const std::vector<THeadlessColorDialog>& ColorDialogs() const { return colorDialogs_; }
    // A queued answer edits the dialog's font and confirms (true) or cancels; without
    // one the dialog is cancelled.
    bool ExecuteFontDialog(TFont& font) override;
    void AnswerFontDialog(std::function<bool(TFont&)> answer);
    const std::vector<THeadlessFontDialog>& FontDialogs() const { return fontDialogs_; }
    // Answers of any kind that were queued and not used yet.
    int PendingAnswers() const;

    // --- Screen -------------------------------------------------------------------
    int ScreenWidth() const override { return screenWidth_; }
    int ScreenHeight() const override { return screenHeight_; }
    void SetScreenSize(int width, int height);
    // The whole screen until one is set.
    TRect WorkArea(const TRect& bounds) const override;
    void SetWorkArea(const TRect& area) { workArea_ = area; }
    void SetScreenCursor(TCursor cursor) override;
    // Every cursor set on the screen, in order.
    const std::vector<TCursor>& CursorHistory() const { return cursorHistory_; }
    void MenuChanged(const TMenu& menu, const TMenuItem* item) override;
    int MenuChanges() const { return menuChanges_; }

    // --- Peers --------------------------------------------------------------------
    // The headless peer of a control, nil while it has none.
    static THeadlessPeer* PeerOf(const TControl& control);

    // Forgets the records and the queued answers and calls, and puts the screen back to
    // 1024 by 768, all of it the work area; the clock and the timers stay.
    void Reset();

private:
    friend class THeadlessPeer;
    struct TArmedTimer {
        TTimer* Timer;
        uint64_t Due;
        uint64_t Order;
    };
    void Arm(TTimer* timer);
    void Disarm(const TTimer* timer);
    // The armed timer that falls due first, if any is due by `until`.
    std::optional<size_t> NextDue(uint64_t until) const;
    void FireDue(size_t index);
    // Runs `call` as the message loop runs a handler.
    static void Deliver(const std::function<void()>& call);
    // Moves the calls that other threads posted behind those of the loop's own thread.
    void TakeThreadPosts();
    void RunOnRealClock(const std::function<bool()>& done);

    uint64_t now_ = 0;
    uint64_t armSerial_ = 0;
    uint64_t runLimit_ = 600000;
    std::vector<TArmedTimer> timers_;
    std::deque<std::function<void()>> posted_;
    // Calls from other threads, guarded by threadPostsLock_; threadPosted_ wakes a loop
    // on the real clock for them.
    std::mutex threadPostsLock_;
    std::condition_variable threadPosted_;
    std::deque<std::function<void()>> threadPosts_;
    bool realClock_ = false;
    std::vector<TCustomForm*> modalForms_;
    std::deque<std::function<void(TCustomForm&)>> modalAnswers_;
    std::function<void(const TCustomForm&)> modalWatcher_;
    std::vector<String> modalCaptions_;
    std::deque<TModalResult> messageBoxAnswers_;
    std::vector<THeadlessMessageBox> messageBoxes_;
    std::deque<std::optional<TColor>> colorAnswers_;
    std::vector<THeadlessColorDialog> colorDialogs_;
    std::deque<std::function<bool(TFont&)>> fontAnswers_;
    std::vector<THeadlessFontDialog> fontDialogs_;
    std::vector<TCursor> cursorHistory_;
    std::set<THeadlessPeer*> peers_;
    int screenWidth_ = 1024;
    int screenHeight_ = 768;
    std::optional<TRect> workArea_;
    int menuChanges_ = 0;
};

// Installs the headless widget set, once per process, and returns it.
THeadlessWidgetSet& UseHeadlessWidgetSet();

}  // namespace vcl
