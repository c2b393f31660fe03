// Forms: top-level windows, data modules, the application and the screen.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>

#include "vcl/controls.h"

namespace vcl {

class TMainMenu;
class TTimer;

// A thin coloured frame drawn over a place of a form, in the form's client coordinates.
struct TFormOutline {
    TRect Bounds;
    TColor Color;
    friend bool operator==(const TFormOutline&, const TFormOutline&) = default;
};

VCL_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize)
VCL_ENUM(TFormStyle, fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop)
VCL_ENUM(TWindowState, wsNormal, wsMinimized, wsMaximized)
VCL_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
         poDesktopCenter, poMainFormCenter, poOwnerFormCenter)

// How many screens wide and high a form with a window of its own may be.
constexpr int MaxScreensPerForm = 4;

VCL_EVENT_TYPE(TCloseEvent, void(TObject* Sender, TCloseAction& Action))
VCL_EVENT_TYPE(TCloseQueryEvent, void(TObject* Sender, Boolean& CanClose))

// The owner argument of the constructors of forms and data modules.
//
// A form reads the form resources of its class and runs OnCreate once its whole class
// has been built, which in C++ is after the most derived constructor: when this
// argument, a temporary of the expression that creates the form, goes away. So
// `new TMainForm(Application)` returns a form that has read its resource and run
// OnCreate, for a class that takes its parent's constructors (`using TForm::TForm;`).
// A form class with a constructor of its own takes a `const TFormOwner&` and passes it
// on; its constructor body runs before the resource is read.
class TFormOwner {
public:
    TFormOwner(TComponent* owner);
    // Completes the creation; when that raises, the form is freed and the exception
    // passes on.
    ~TFormOwner() noexcept(false);
    TFormOwner(const TFormOwner&) = delete;
    TFormOwner& operator=(const TFormOwner&) = delete;

    TComponent* Owner() const { return owner_; }

private:
    friend class TCustomForm;
    friend class TDataModule;
    // Completes `created`; with `run` false (the expression is being unwound) it only
    // forgets this argument.
    using Completion = void (*)(TComponent* created, bool run);
    // Runs `complete` on `created` when this argument goes away.
    void Defer(TComponent* created, Completion complete) const;
    void Cancel(const TComponent* created) const;
    void Finish(bool run) const;

    TComponent* owner_;
    int uncaughtAtStart_;
    mutable TComponent* pending_ = nullptr;
    mutable Completion complete_ = nullptr;
};

// One scroll bar of a form with AutoScroll, along its axis: how far the form's visible
// unaligned controls reach when not scrolled (Range), how much of that the client area
// shows (Page) and how far the controls are scrolled (Position, from 0 to MaxPosition).
struct TFormScrollBar {
    bool Visible = false;
    int Range = 0;
    int Page = 0;
    int Position = 0;
    // Range - Page while the bar shows; 0 while it does not.
    int MaxPosition() const { return Visible ? Range - Page : 0; }
    friend bool operator==(const TFormScrollBar&, const TFormScrollBar&) = default;
};

// A top-level window. A form class with a form resource reads it when it is created,
// then runs OnCreate (see TFormOwner). A form starts hidden, 320 by 240 pixels at
// (0, 0), sizeable, in clBtnFace; it joins Screen's forms at once and leaves them when
// it is freed.
class TCustomForm : public TWinControl {
    VCL_CLASS(TCustomForm, TWinControl)
public:
    // Builds the form and reads the form resources of its class chain; a class without
    // a resource gets an empty form.
    explicit TCustomForm(const TFormOwner& owner);
    // Builds an empty form of the platform's default size and settings, reading no
    // resource.
    struct CreateNewTag {};
    TCustomForm(const TFormOwner& owner, CreateNewTag);
    // Frees the components the form owns. A form freed directly with delete runs
    // OnDestroy here, unless the handler is a method of the form itself: the classes
    // derived from TCustomForm are already gone (see Destroying).
    ~TCustomForm() override;
    // Runs OnDestroy while the whole form is still there: an owner going (the
    // application at the end, another form) and Release call it before the destructor.
    void Destroying() override;

    TFormBorderStyle BorderStyle() const { return borderStyle_; }
    void SetBorderStyle(TFormBorderStyle style);
    TFormStyle FormStyle() const { return formStyle_; }
    void SetFormStyle(TFormStyle style);
    TWindowState WindowState() const { return windowState_; }
    void SetWindowState(TWindowState state);
    // Where the form goes when it is first shown, or when Position is set while it shows:
    // where it was designed, in the middle of the screen, the main form or the owner, or
    // where and as large as a window system makes windows that leave it to it.
    TPosition Position() const { return position_; }
    void SetPosition(TPosition position);
    TMainMenu* Menu() const { return menu_; }
    void SetMenu(TMainMenu* menu);
    bool KeyPreview() const { return keyPreview_; }
    void SetKeyPreview(bool value) { keyPreview_ = value; }
    // With AutoScroll, a form whose visible unaligned controls reach past its client
    // area shows a scroll bar for that axis, which takes GetSystemMetrics(SM_CXVSCROLL)
    // off ClientWidth (SM_CYHSCROLL off ClientHeight); the room it takes may call for the
    // other bar. Scrolling moves every unaligned control by the distance scrolled;
    // aligned controls stay. A bar that goes scrolls its axis back to 0, and so does
    // turning AutoScroll off. The bars are worked out again when the form's size or
    // AutoScroll changes, when the form has been read or is shown, and before each of
    // the scrolling operations below.
    bool AutoScroll() const { return autoScroll_; }
    void SetAutoScroll(bool value);
    const TFormScrollBar& HorzScrollBar() const { return horzScrollBar_; }
    const TFormScrollBar& VertScrollBar() const { return vertScrollBar_; }
    // Scrolls to the given positions, each clamped to 0..MaxPosition of its bar.
    void ScrollTo(int horzPosition, int vertPosition);
    void ScrollBy(int dx, int dy) {
        ScrollTo(horzScrollBar_.Position + dx, vertScrollBar_.Position + dy);
    }
    // Scrolls as little as brings `control`, at any depth on the form, into the client
    // area (its top left corner when it is larger); nothing for nil, the form itself or
    // a control elsewhere. Each focus move on the form does it for the new control.
    void ScrollInView(const TControl* control);

    // The control that has, or gets when the form is active, the keyboard focus.
    TWinControl* ActiveControl() const { return activeControl_; }
    // On an active form this moves the focus (raising EInvalidOperation for a control
    // that cannot take it); otherwise the control gets the focus when the form is
    // activated. Raises EInvalidOperation for a control of another form.
    void SetActiveControl(TWinControl* control);
    // Moves the focus: OnExit of the old control and of the containers being left, then
    // OnEnter of the containers being entered and of the new one. An OnExit or OnEnter
    // that moves the focus itself (back to its control, say), or a control leaving the
    // form meanwhile, cancels this move. True when the focus arrived.
    bool FocusControl(TWinControl* control);
    // Tab order traversal from `current` through the whole form: the next (previous)
    // control that can take the focus, and has TabStop when `checkTabStop`; nil when
    // there is no other one.
    TWinControl* FindNextControl(TWinControl* current, bool forward, bool checkTabStop) const;
    void SelectNext(TWinControl* current, bool forward, bool checkTabStop);

    TModalResult ModalResult() const { return modalResult_; }
    void SetModalResult(TModalResult result) { modalResult_ = result; }
    bool Modal() const { return modal_; }

    // Moves the form as little as brings it into Screen's work area (of the screen that
    // shows the most of it); a form larger than the work area shows its top left corner,
    // and a sizeable one is made as large as the work area first. Showing a top-level
    // form in its normal state does it, after the placement that Position asks for.
    void MakeFullyVisible();

    // Makes the form visible and active; modeless.
    void Show();
    // Shows the form modally and returns its ModalResult once the widget set's modal
    // loop has seen it set; then OnClose runs (caFree releases the form afterwards) and
    // the form hides, giving the activation back. Raises EInvalidOperation for a form
    // that is already visible.
    virtual TModalResult ShowModal();
    // Asks OnCloseQuery, then OnClose with the default action caHide, and carries it
    // out: caHide hides, caMinimize minimizes (the form stays visible), caFree frees
    // the form after the current event, caNone leaves it. Closing the main form with
    // any action but caNone ends the application instead; closing a modal form sets
    // its ModalResult to mrCancel.
    void Close();
    // Frees the form from the message loop, after the current event (after ShowModal
    // returns, for a modal form).
    void Release();
    // Screen's active form.
    bool Active() const;
    // Makes the form the active one: OnDeactivate of the previous one, OnActivate, then
    // the focus moves to ActiveControl or the first control in tab order.
    void Activate();

    // The close box, the system menu or the platform's close keystroke.
    void InputCloseBox();

    TRect ClientRect() const override;
    bool IsShowing() const override;
    // While the form is being created, showing waits until it is complete.
    void SetVisible(bool visible) override;
    void SetClientWidth(int value) override;
    void SetClientHeight(int value) override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

    // Marks a place of the form for `ms` milliseconds of the widget set's clock with a
    // thin frame: it takes no input and is none of the form's controls. A new outline
    // replaces the one showing.
    void FlashOutline(const TFormOutline& outline, Cardinal ms);
    void HideOutline();
    // The outline showing, if any.
    const std::optional<TFormOutline>& Outline() const { return outline_; }

protected:
    // OnCreate and OnDestroy, with what they raise handed to Application->HandleException.
    virtual void DoCreate();
    virtual void DoDestroy();
    virtual void DoClose(TCloseAction& action);
    virtual bool CloseQuery();
    // Clears Menu when it goes, which it links.
    void Notification(TComponent* component, TOperation operation) override;
    using NotifiedOfLinksOnly = TCustomForm;
    // For the keys the focused control left: Tab navigation, Ctrl+Tab and Ctrl+Shift+Tab
    // to the pages of the page control around the focus (or else of the form's first
    // one that shows), Alt+F4, Return and Escape to the default and cancel buttons, the
    // menu's shortcuts, the accelerators.
    void KeyDown(Word& key, TShiftState shift) override;
    void Loaded() override;
    void CreateHandle() override;
    // The scroll bars follow the new size before the client area is laid out.
    void Resize() override;
    // The bars follow the controls as they come, go, move, show or hide.
    void ChildPlacementChanged(const TControl& child, const TChildPlacement& before) override;
    // A form with a window of its own is at most MaxScreensPerForm times as wide and as
    // high as the screen, from when its window is made (as it is first shown), whatever
    // its size and Constraints ask: beyond what any desktop shows, and within what a
    // back end can hold in memory for it.
    void LimitSize(int& width, int& height) const override;
    TPoint ClientOffset() const override;
    // Frame and title bar around the client area, in pixels per side.
    int FrameWidth() const;
    int CaptionHeight() const;

private:
    friend class TControl;
    friend class TWinControl;
    friend class TScreen;
    static void CompleteCreation(TComponent* form, bool run);
    static void CompleteEmptyCreation(TComponent* form, bool run);
    void InitForm(const TFormOwner& owner, TFormOwner::Completion completion);
    void FinishCreation();
    void ShowNow();
    void HideNow();
    void EndModal();
    void ReleaseNow();
    void Deactivate();
    bool SwitchPage(bool forward);
    void ClientAreaChanged();
    // Sizes the form so that its client area, beside the scroll bars it then needs, has
    // the size given (as it had when it was written); -1 keeps that side.
    void ApplyClientSize(int clientWidth, int clientHeight);
    void ApplyPosition();
    void ApplyDefaultPlacement();
    // MakeFullyVisible for a top-level form in its normal state.
    void KeepOnScreen();
    int MenuHeight() const;
    // The area inside the frame, caption and menu: the client area and the scroll bars.
    TPoint InnerSize() const;
    // How far the visible unaligned controls reach when not scrolled.
    TPoint ControlsExtent() const;
    // Keeps the extent as `child` moved from `before`, without a walk of the controls.
    void FollowExtent(const TControl& child, const TChildPlacement& before);
    // Works the bars out again and scrolls back what they no longer allow, telling the
    // peer of a change; true when a bar came or went.
    bool UpdateScrollBars();
    // UpdateScrollBars, then the client area is laid out again when a bar came or went.
    void ScrollBarsChanged();
    // Clamps the positions and moves the unaligned controls by the distance; true when
    // they moved.
    bool MoveScrollPositions(int horzPosition, int vertPosition);
    // `control` was hidden or disabled, or (`removing`) leaves the form's tree: the
    // focus may no longer rest on it, and a focus move under way is cancelled.
    void DefocusControl(const TControl* control, bool removing);
    bool Exiting(const TWinControl* control) const;

    const TFormOwner* creation_ = nullptr;  // until the creation completes
    bool created_ = false;                  // resources read, OnCreate run
    bool pendingShow_ = false;              // shown before the creation completed
    TWinControl* activeControl_ = nullptr;
    TWinControl* focusedControl_ = nullptr;    // the control whose OnEnter ran last
    std::vector<const TWinControl*> exiting_;  // OnExit handlers running now
    TMainMenu* menu_ = nullptr;
    std::shared_ptr<TCustomForm*> self_;  // the posted Release holds it weakly
    TFormBorderStyle borderStyle_ = bsSizeable;
    TFormStyle formStyle_ = fsNormal;
    TWindowState windowState_ = wsNormal;
    TPosition position_ = poDesigned;
    TModalResult modalResult_ = mrNone;
    unsigned focusSerial_ = 0;
    int clientWidthRead_ = -1;  // a client size read, applied in Loaded
    int clientHeightRead_ = -1;
    bool keyPreview_ = false;
    bool autoScroll_ = true;
    TFormScrollBar horzScrollBar_;
    TFormScrollBar vertScrollBar_;
    // ControlsExtent as the controls come, go and move: a control that reaches past it
    // moves it out; one that stood at an edge and goes or moves makes it unknown, to be
    // worked out again from all the controls when next asked for, and so does a scroll.
    // Following a change twice (once more after a handler had it worked out) keeps it.
    struct TKeptExtent {
        TPoint Extent;
        bool Known = false;
    };
    mutable TKeptExtent extent_;
    bool scrollingControls_ = false;  // the controls are being moved by a scroll
    bool modal_ = false;
    bool releaseAfterModal_ = false;
    std::optional<TFormOutline> outline_;
    std::unique_ptr<TTimer> outlineTimer_;  // hides the outline; made by the first flash
};

class TForm : public TCustomForm {
    VCL_CLASS(TForm, TCustomForm)
public:
    using TCustomForm::TCustomForm;
};

// A non-visual container of components, read from its resource like a form (see
// TFormOwner); it joins Screen's data modules at once.
class TDataModule : public TComponent {
    VCL_CLASS(TDataModule, TComponent)
public:
    explicit TDataModule(const TFormOwner& owner);
    struct CreateNewTag {};
    TDataModule(const TFormOwner& owner, CreateNewTag);
    // Frees the components the module owns; OnDestroy runs as for forms.
    ~TDataModule() override;
    void Destroying() override;

    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;

private:
    static void CompleteCreation(TComponent* module, bool run);
    static void CompleteEmptyCreation(TComponent* module, bool run);
    void InitModule(const TFormOwner& owner, TFormOwner::Completion completion);
    void DoCreate();
    void DoDestroy();

    const TFormOwner* creation_ = nullptr;
    bool created_ = false;
};

VCL_EVENT_TYPE(TIdleEvent, void(TObject* Sender, Boolean& Done))

// The exit status of a program whose start fails: a form that cannot be made before Run.
constexpr int StartFormFailed = 3;

// The program: its forms, its main form and its message loop.
class TApplication : public TComponent {
    VCL_CLASS(TApplication, TComponent)
public:
    explicit TApplication(TComponent* owner);
    // Frees the forms it owns first, while it is still whole.
    ~TApplication() override;

    // Prepares a run: clears an earlier Terminate.
    void Initialize() { terminated_ = false; }

    // The first form made by CreateForm, until it is freed.
    TCustomForm* MainForm() const { return mainForm_; }
    // The caption of message boxes that have none of their own; the program's name
    // until it is set.
    const String& Title() const { return title_; }
    void SetTitle(const String& title) { title_ = title; }

    // Makes a component of `componentClass` owned by the application; the first form
    // made this way becomes the main form. Raises EInvalidOperation for a class that
    // cannot be created from its class reference. Outside Run, as at start-up, a
    // component that cannot be made (a form file that cannot be read, a constructor
    // that raises) ends the program: its message goes to standard error and, when the
    // program is Interactive, to a message box of the widget set, and the program exits
    // with StartFormFailed. Inside Run the exception passes to the caller, as any
    // handler's does.
    TComponent* CreateForm(TClass componentClass);
    template <class T>
    void CreateForm(T*& reference) {
        reference = As<T>(CreateForm(T::StaticClass()));
    }

    // Shows the main form and runs the widget set's message loop until Terminate or
    // until the main form is freed.
    void Run();
    void Terminate() { terminated_ = true; }
    bool Terminated() const { return terminated_; }
    // Runs the pending events of the widget set, if there is one.
    void ProcessMessages();

    // Runs `event` as the message loop runs a handler: what it lets out goes to
    // HandleException, and the program goes on.
    void Dispatch(const std::function<void()>& event);
    // Hands the exception being handled (call it from a catch block) to OnException,
    // or shows its message; an OnException that raises has its own exception shown.
    void HandleException(TObject* sender);
    // A message box (mtError, OK) with the message, a full stop added unless it ends in
    // one or in other punctuation; without a widget set, or when the program is not
    // Interactive, the message goes to standard error instead.
    void ShowException(const std::exception& error);
    // Whether someone is there to answer message boxes: true unless the program says
    // otherwise, as RunApplication does for a program that runs off screen, where a box
    // would wait for ever. ErrorsUnanswered counts the messages that ShowException
    // wrote to standard error in the place of a box.
    bool Interactive() const { return interactive_; }
    void SetInteractive(bool interactive) { interactive_ = interactive; }
    int ErrorsUnanswered() const { return errorsUnanswered_; }
    std::function<void(TObject* sender, const std::exception& error)> OnException;

    // Keys that work on every form of the program. Each key that goes down on a form or
    // one of its controls is offered to the hooks first, the latest added first; a hook
    // that returns true takes the key, and the form and its controls never see it. A
    // hook stays until its owner, a component, is freed.
    using TKeyHook = std::function<bool(Word key, TShiftState shift)>;
    void AddKeyHook(TComponent* owner, TKeyHook hook);
    // True when a hook took the key.
    bool KeyHooked(Word key, TShiftState shift);

    // Mouse presses on every form of the program, offered to the hooks as keys are: a
    // hook sees the control pressed, the button, the keys and buttons held (the pressed
    // one among them) and the point in the control's client area. A press that a hook
    // takes, and its release, never reach the control: its handlers do not run.
    using TMouseHook =
        std::function<bool(TControl& control, TMouseButton button, TShiftState shift, TPoint at)>;
    void AddMouseHook(TComponent* owner, TMouseHook hook);
    // True when a hook took the press.
    bool MouseHooked(TControl& control, TMouseButton button, TShiftState shift, TPoint at);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    template <class THook>
    struct TOwnedHook {
        TComponent* Owner;
        THook Hook;
    };
    // Reports the exception being handled and ends the program.
    [[noreturn]] void FailStartUp();
    std::vector<TOwnedHook<TKeyHook>> keyHooks_;
    std::vector<TOwnedHook<TMouseHook>> mouseHooks_;
    TCustomForm* mainForm_ = nullptr;
    String title_;
    int errorsUnanswered_ = 0;
    bool terminated_ = false;
    bool running_ = false;
    bool interactive_ = true;
};

// The screen: every form and data module of the program, the cursor, the size.
class TScreen : public TComponent {
    VCL_CLASS(TScreen, TComponent)
public:
    explicit TScreen(TComponent* owner);

    // Every form that exists, visible or not, in the order they were made.
    int FormCount() const { return static_cast<int>(forms_.size()); }
    TCustomForm* Forms(int index) const;  // raises EListError out of range
    int DataModuleCount() const { return static_cast<int>(dataModules_.size()); }
    TDataModule* DataModules(int index) const;  // raises EListError out of range
    TCustomForm* ActiveForm() const { return activeForm_; }
    TWinControl* ActiveControl() const;

    // The cursor shown over all the program's windows; the widget set is told.
    TCursor Cursor() const { return cursor_; }
    void SetCursor(TCursor cursor);
    // From the widget set; 1024 by 768 without one.
    int Width() const;
    int Height() const;
    // Where windows go: the screen less the desktop's panels and docks, from the widget
    // set (the whole screen without one). Of the main screen, or of the screen that shows
    // the most of `bounds` (the nearest one when none does).
    TRect WorkAreaRect() const { return WorkAreaRect(Rect(0, 0, Width(), Height())); }
    TRect WorkAreaRect(const TRect& bounds) const;
    int WorkAreaLeft() const { return WorkAreaRect().Left; }
    int WorkAreaTop() const { return WorkAreaRect().Top; }
    int WorkAreaWidth() const { return WorkAreaRect().Width(); }
    int WorkAreaHeight() const { return WorkAreaRect().Height(); }
    int PixelsPerInch() const { return ScreenPixelsPerInch; }

private:
    friend class TCustomForm;
    friend class TDataModule;
    void AddForm(TCustomForm* form);
    void RemoveForm(TCustomForm* form);
    void AddDataModule(TDataModule* module);
    void RemoveDataModule(TDataModule* module);
    void SetActiveForm(TCustomForm* form);
    // The active form went away: the visible form activated last before it takes over.
    void ActivatePrevious();

    std::vector<TCustomForm*> forms_;
    std::vector<TDataModule*> dataModules_;
    std::vector<TCustomForm*> activations_;  // forms by their last activation, latest last
    TCustomForm* activeForm_ = nullptr;
    TCursor cursor_ = crDefault;
};

// The program's application and screen objects; they exist from the platform's
// start-up to its end, where the application frees the forms it owns first, then the
// screen goes, then the widget set.
extern TApplication* Application;
extern TScreen* Screen;

// The form at the top of a control's parents (the control itself when it is a
// parentless form); nil when that is not a form.
TCustomForm* GetParentForm(const TControl* control);

}  // namespace vcl
