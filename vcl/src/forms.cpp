// Forms: creation, frame and client area, and the window settings of a form.
// Focus lives in forms_focus.cpp, showing and closing in forms_show.cpp.
#include "vcl/forms.h"

#include <algorithm>
#include <exception>
#include <utility>

#include "forms_internal.h"
#include "vcl/extctrls.h"
#include "vcl/menus.h"
#include "vcl/streaming.h"
#include "vcl/sysutils.h"

namespace vcl {

// Builds forms in two stages and keeps their client area in step with frame, menu and scroll bars.
// A constructor only sets defaults and leaves a completion with its TFormOwner; when that object
// is destroyed, the completion reads the form's resource where wanted, runs OnCreate and carries
// out a pending show. Settings that alter the frame report a style change and then a resize, while
// sizes read during loading wait for Loaded. Placement is worked out when the window handle is
// created, or at once if Position changes on a showing form.
VCL_PUBLISHED(TCustomForm, "Forms") {}

VCL_PUBLISHED(TForm, "Forms") {
    property("ActiveControl", &TForm::ActiveControl, &TForm::SetActiveControl);
    property("Align", &TForm::Align, &TForm::SetAlign).Default(alNone);
    property("AutoScroll", &TForm::AutoScroll, &TForm::SetAutoScroll).Default(true);
    property("BorderStyle", &TForm::BorderStyle, &TForm::SetBorderStyle).Default(bsSizeable);
    property("Caption", &TForm::Caption, &TForm::SetCaption);
    property("ClientHeight", &TForm::ClientHeight, &TForm::SetClientHeight).Range(0, MaxCoordinate);
    property("ClientWidth", &TForm::ClientWidth, &TForm::SetClientWidth).Range(0, MaxCoordinate);
    property("Color", &TForm::Color, &TForm::SetColor).Default(clBtnFace);
    property("Constraints", &TForm::Constraints, &TForm::SetConstraints);
    property("Enabled", &TForm::Enabled, &TForm::SetEnabled).Default(true);
    property("Font", &TForm::Font, &TForm::SetFont);
    property("FormStyle", &TForm::FormStyle, &TForm::SetFormStyle).Default(fsNormal);
    // A form keeps its client size; the outer size follows from the frame.
    property("Height", &TForm::Height, &TForm::SetHeight).Stored(false).Range(0, MaxCoordinate);
    property("KeyPreview", &TForm::KeyPreview, &TForm::SetKeyPreview).Default(false);
    property("Menu", &TForm::Menu, &TForm::SetMenu);
    property("ParentFont", &TForm::ParentFont, &TForm::SetParentFont).Default(false);
    property("Position", &TForm::Position, &TForm::SetPosition).Default(poDesigned);
    property("ShowHint", &TForm::ShowHint, &TForm::SetShowHint).Default(false);
    property("Visible", &TForm::Visible, &TForm::SetVisible).Default(false);
    property("Width", &TForm::Width, &TForm::SetWidth).Stored(false).Range(0, MaxCoordinate);
    property("WindowState", &TForm::WindowState, &TForm::SetWindowState).Default(wsNormal);
    property("OnActivate", &TForm::OnActivate);
    property("OnClick", &TForm::OnClick);
    property("OnClose", &TForm::OnClose);
    property("OnCloseQuery", &TForm::OnCloseQuery);
    property("OnCreate", &TForm::OnCreate);
    property("OnDblClick", &TForm::OnDblClick);
    property("OnDeactivate", &TForm::OnDeactivate);
    property("OnDestroy", &TForm::OnDestroy);
    property("OnHide", &TForm::OnHide);
    property("OnKeyDown", &TForm::OnKeyDown);
    property("OnKeyPress", &TForm::OnKeyPress);
    property("OnKeyUp", &TForm::OnKeyUp);
    property("OnMouseDown", &TForm::OnMouseDown);
    property("OnMouseMove", &TForm::OnMouseMove);
    property("OnMouseUp", &TForm::OnMouseUp);
    property("OnResize", &TForm::OnResize);
    property("OnShow", &TForm::OnShow);
}

// --- TFormOwner ---------------------------------------------------------------------

TFormOwner::TFormOwner(TComponent* owner)
    : owner_(owner), uncaughtAtStart_(std::uncaught_exceptions()) {}

// A temporary made for the constructor argument lives until the end of the full expression, so the
// most derived constructor has finished by then. Completion may raise, hence noexcept(false). The
// count is compared with the one at the start, not with zero, so a form can be created while
// another exception is already unwinding: 1 at the start and 1 now still completes, 2 now does
// not.
TFormOwner::~TFormOwner() noexcept(false) {
    // While the expression is being unwound nothing more may run, nor raise.
    Finish(std::uncaught_exceptions() <= uncaughtAtStart_);
}

void TFormOwner::Defer(TComponent* created, Completion complete) const {
    // A form made earlier with this same argument is whole by now.
    Finish(true);
    pending_ = created;
    complete_ = complete;
}

void TFormOwner::Cancel(const TComponent* created) const {
    // The entry may belong to a later form made with the same argument; that one must stay
    // pending.
    if (pending_ != created) return;
    pending_ = nullptr;
    complete_ = nullptr;
}

void TFormOwner::Finish(bool run) const {
    // Both fields are emptied before the call, so a completion that raises or comes back here
    // cannot run twice. It is called even when `run` is false, because the form must drop its
    // pointer to this object.
    TComponent* created = std::exchange(pending_, nullptr);
    Completion complete = std::exchange(complete_, nullptr);
    if (created) complete(created, run);
}

// --- Creation -----------------------------------------------------------------------

TCustomForm::TCustomForm(const TFormOwner& owner) : TWinControl(owner.Owner()) {
    InitForm(owner, &CompleteCreation);
}

// For a form without a resource: its completion goes straight to FinishCreation.
TCustomForm::TCustomForm(const TFormOwner& owner, CreateNewTag) : TWinControl(owner.Owner()) {
    InitForm(owner, &CompleteEmptyCreation);
}

void TCustomForm::InitForm(const TFormOwner& owner, TFormOwner::Completion completion) {
    self_ = std::make_shared<TCustomForm*>(this);
    // The fields are written directly, without the setters and their change notifications, as the
    // object is still under construction.
    visible_ = false;
    parentFont_ = false;
    color_ = clBtnFace;
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
    SetBounds(0, 0, 320, 240);
    if (Screen) Screen->AddForm(this);
    // This link lets the destructor withdraw the completion if the form dies before it has run.
    creation_ = &owner;
    owner.Defer(this, completion);
}

void TCustomForm::CompleteCreation(TComponent* component, bool run) {
    auto* form = static_cast<TCustomForm*>(component);
    // Cleared before anything that can raise: the TFormOwner is about to go, and the form's
    // destructor would otherwise call Cancel on a dead object.
    form->creation_ = nullptr;
    if (!run) return;
    // A resource that cannot be read leaves the form with its owner, as far as it was
    // read and without OnCreate: the caller may hold it already.
    InitInheritedComponent(form, TCustomForm::StaticClass());
    form->FinishCreation();
}

void TCustomForm::CompleteEmptyCreation(TComponent* component, bool run) {
    auto* form = static_cast<TCustomForm*>(component);
    form->creation_ = nullptr;
    if (run) form->FinishCreation();
}

// created_ is what allows OnDestroy later, so a form whose resource failed to load gets neither
// event. The pending show waits for OnCreate, and its flag is cleared first so that it is honoured
// once.
void TCustomForm::FinishCreation() {
    created_ = true;
    DoCreate();
    if (std::exchange(pendingShow_, false)) ShowNow();
}

void TCustomForm::DoCreate() {
    // With an Application, an exception from the handler is reported there and creation goes on;
    // without one it reaches the caller.
    if (OnCreate) detail::RunAsEvent([this] { OnCreate(this); });
}

void TCustomForm::DoDestroy() {
    if (created_ && OnDestroy) detail::RunAsEvent([this] { OnDestroy(this); });
}

// OnDestroy runs before the base class starts the teardown, while the form's components are still
// there. The guard keeps a second call from running the handler again.
void TCustomForm::Destroying() {
    if (DestroyingNow()) return;
    DoDestroy();
    TWinControl::Destroying();
}

TCustomForm::~TCustomForm() {
    if (!DestroyingNow()) {
        // Here the form was deleted without Destroying having run. The derived part is already
        // gone, so a handler that is a method of this very form can no longer be called; one
        // belonging to another object still can.
        if (OnDestroy.Method().Data != static_cast<TObject*>(this)) DoDestroy();
        TWinControl::Destroying();
    }
    if (creation_) creation_->Cancel(this);
    // Owned components go while this class is still alive, so their removal reaches the
    // Notification below and menu_ is cleared in time.
    DestroyComponents();
    if (Screen) Screen->RemoveForm(this);
}

void TCustomForm::Loaded() {
    TWinControl::Loaded();
    // While loading, the active control is stored unchecked, since parents may not be set yet. One
    // that turns out not to be on this form is dropped now.
    if (activeControl_ && GetParentForm(activeControl_) != this) activeControl_ = nullptr;
    // The exchanges put back -1, the mark for no size read, so a later load does not reuse an old
    // value.
    ApplyClientSize(std::exchange(clientWidthRead_, -1), std::exchange(clientHeightRead_, -1));
    ScrollBarsChanged();
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
    TWinControl::Notification(component, operation);
    // Relies on the FreeNotification made in SetMenu, as the menu may have another owner. The
    // client area grows by the menu's height.
    if (operation == opRemove && component == menu_) {
        menu_ = nullptr;
        Changed(TChange::Style);
        ClientAreaChanged();
    }
}

// --- Frame and client area ------------------------------------------------------------

int TCustomForm::FrameWidth() const {
    switch (borderStyle_) {
        case bsNone:
            return 0;
        case bsSizeable:
        case bsSizeToolWin:
            return GetSystemMetrics(SM_CXFRAME);
        case bsSingle:
        case bsDialog:
        case bsToolWindow:
            break;
    }
    // The styles that cannot be resized share the thinner dialog frame.
    return GetSystemMetrics(SM_CXDLGFRAME);
}

int TCustomForm::CaptionHeight() const {
    return borderStyle_ == bsNone ? 0 : GetSystemMetrics(SM_CYCAPTION);
}

int TCustomForm::MenuHeight() const {
    return menu_ ? GetSystemMetrics(SM_CYMENU) : 0;
}

// The frame counts on both sides, caption and menu only at the top. With a frame of 4, a caption
// of 20 and no menu, a 320 by 240 form leaves 312 by 212.
TPoint TCustomForm::InnerSize() const {
    const int frame = FrameWidth();
    const int above = CaptionHeight() + MenuHeight();
    return {std::max(0, Width() - 2 * frame), std::max(0, Height() - 2 * frame - above)};
}

// The vertical bar takes width and the horizontal bar height, from the right and bottom edges, so
// ClientOffset need not know about them.
TRect TCustomForm::ClientRect() const {
    const TPoint inner = InnerSize();
    const int vertBar = vertScrollBar_.Visible ? GetSystemMetrics(SM_CXVSCROLL) : 0;
    const int horzBar = horzScrollBar_.Visible ? GetSystemMetrics(SM_CYHSCROLL) : 0;
    return Rect(0, 0, std::max(0, inner.X - vertBar), std::max(0, inner.Y - horzBar));
}

TPoint TCustomForm::ClientOffset() const {
    const int frame = FrameWidth();
    return {frame, frame + CaptionHeight() + MenuHeight()};
}

// The frame depends on settings read later (BorderStyle, Menu), so a client size read
// from a form file is applied once the whole form is read.
void TCustomForm::SetClientWidth(int value) {
    if (Loading())
        clientWidthRead_ = std::clamp(value, 0, MaxCoordinate);
    else
        TControl::SetClientWidth(value);
}

void TCustomForm::SetClientHeight(int value) {
    if (Loading())
        clientHeightRead_ = std::clamp(value, 0, MaxCoordinate);
    else
        TControl::SetClientHeight(value);
}

void TCustomForm::ClientAreaChanged() {
    // Freeing an owned menu leads here during destruction, when OnResize must no longer run.
    if (!DestroyingNow()) Resize();
}

// --- Window settings ------------------------------------------------------------------

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
    if (style == borderStyle_) return;
    borderStyle_ = style;
    Changed(TChange::Style);
    ClientAreaChanged();
}

void TCustomForm::SetFormStyle(TFormStyle style) {
    if (style == formStyle_) return;
    formStyle_ = style;
    Changed(TChange::Style);
}

void TCustomForm::SetWindowState(TWindowState state) {
    if (state == windowState_) return;
    windowState_ = state;
    Changed(TChange::State);
}

void TCustomForm::SetAutoScroll(bool value) {
    if (value == autoScroll_) return;
    autoScroll_ = value;
    ScrollBarsChanged();
}

void TCustomForm::SetMenu(TMainMenu* menu) {
    if (menu == menu_) return;
    // The form stays registered with the current menu only, so an old menu's end no longer
    // concerns it.
    if (menu_) RemoveFreeNotification(menu_);
    menu_ = menu;
    if (menu_) FreeNotification(menu_);
    Changed(TChange::Style);
    ClientAreaChanged();
}

void TCustomForm::SetPosition(TPosition position) {
    if (position == position_) return;
    position_ = position;
    if (!IsShowing()) return;
    ApplyPosition();
    KeepOnScreen();
}

void TCustomForm::ApplyPosition() {
    if (!Screen) return;
    TRect area;
    switch (position_) {
        case poScreenCenter:
        case poDesktopCenter:
            area = Rect(0, 0, Screen->Width(), Screen->Height());
            break;
        case poMainFormCenter:
        case poOwnerFormCenter: {
            auto* reference =
                position_ == poOwnerFormCenter ? dynamic_cast<TCustomForm*>(Owner()) : nullptr;
            // An owner that is not a form falls back to the main form. The main form itself, or
            // any form when there is no main form, is centred on the screen.
            if (reference == nullptr && Application) reference = Application->MainForm();
            area = reference && reference != this ? reference->BoundsRect()
                                                  : Rect(0, 0, Screen->Width(), Screen->Height());
            break;
        }
        case poDefault:
        case poDefaultPosOnly:
        case poDefaultSizeOnly:
            ApplyDefaultPlacement();
            return;
        case poDesigned:
            return;
    }
    // A 320 by 240 form on a 1920 by 1080 screen lands at (800, 420). A form larger than its area
    // sticks out evenly on both sides.
    SetBounds(area.Left + (area.Width() - Width()) / 2, area.Top + (area.Height() - Height()) / 2,
              Width(), Height());
}

// Where a window system puts windows that leave it to it: down from the screen's top left
// corner, a title bar apart, at the first such place that no other shown form takes
// (eight of them); at three quarters of the screen's size.
void TCustomForm::ApplyDefaultPlacement() {
    constexpr int places = 8;
    const int step = GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CXFRAME);
    const auto taken = [this](int at) {
        for (int i = 0; i < Screen->FormCount(); ++i) {
            const TCustomForm* form = Screen->Forms(i);
            if (form != this && form->Visible() && form->Left() == at && form->Top() == at)
                return true;
        }
        return false;
    };
    // Stays 0 if all eight places are taken. With a caption of 20 and a frame of 4 the places are
    // 0, 24, 48 and so on up to 168.
    int at = 0;
    for (int place = 0; place < places; ++place)
        if (!taken(place * step)) {
            at = place * step;
            break;
        }
    const bool placed = position_ != poDefaultSizeOnly;
    const bool sized = position_ != poDefaultPosOnly;
    // Multiplying before dividing keeps the integer result right: 1080 * 3 / 4 is 810, whereas 3 /
    // 4 alone would be 0.
    SetBounds(placed ? at : Left(), placed ? at : Top(), sized ? Screen->Width() * 3 / 4 : Width(),
              sized ? Screen->Height() * 3 / 4 : Height());
}

void TCustomForm::LimitSize(int& width, int& height) const {
    if (Parent() != nullptr || !HandleAllocated() || !Screen) return;
    width =
        static_cast<int>(std::min<int64_t>(width, int64_t{Screen->Width()} * MaxScreensPerForm));
    height =
        static_cast<int>(std::min<int64_t>(height, int64_t{Screen->Height()} * MaxScreensPerForm));
}

void TCustomForm::CreateHandle() {
    TWinControl::CreateHandle();
    SetBounds(Left(), Top(), Width(), Height());  // LimitSize holds it now that it has a window
    ApplyPosition();
    // A window gets its size when it is made: the first OnResize.
    Resize();
}

// Climbs to the topmost parent, so a form placed inside another yields the outer one, and a form
// without a parent yields itself. The result is null if the top is not a form.
TCustomForm* GetParentForm(const TControl* control) {
    if (control == nullptr) return nullptr;
    while (control->Parent()) control = control->Parent();
    return dynamic_cast<TCustomForm*>(const_cast<TControl*>(control));
}

}  // namespace vcl
