// Showing, hiding, modal display, closing and releasing forms.
#include <algorithm>
#include <utility>

#include "input_scope.h"
#include "vcl/forms.h"
#include "vcl/sysutils.h"

namespace vcl {

bool TCustomForm::IsShowing() const {
    return Visible() && (!Parent() || Parent()->IsShowing());
}

// While the form is loading or not yet created, the wish is only kept in pendingShow_, the last
// one winning, and no event runs.
void TCustomForm::SetVisible(bool visible) {
    if (Loading() || !created_) {
        pendingShow_ = visible;
        return;
    }
    if (visible == Visible()) return;
    if (visible)
        ShowNow();
    else
        HideNow();
}

void TCustomForm::Show() {
    SetVisible(true);
    // For a form that was already visible SetVisible did nothing, so it is activated here.
    // IsShowing is asked again because the wish may only have been stored, or OnShow may have
    // hidden the form.
    if (IsShowing() && !Parent()) Activate();
}

void TCustomForm::ShowNow() {
    HandleNeeded();
    KeepOnScreen();
    TControl::SetVisible(true);
    OnShow(this);
    if (!Parent()) Activate();
}

void TCustomForm::KeepOnScreen() {
    if (!Parent() && windowState_ == wsNormal) MakeFullyVisible();
}

void TCustomForm::MakeFullyVisible() {
    if (!Screen) return;
    const TRect area = Screen->WorkAreaRect(BoundsRect());
    if (borderStyle_ == bsSizeable || borderStyle_ == bsSizeToolWin)
        SetBounds(Left(), Top(), std::min(Width(), area.Width()),
                  std::min(Height(), area.Height()));
    // Constraints may keep the form larger than the area.
    const auto into = [](int start, int size, int areaStart, int areaEnd) {
        // In an area from 0 to 1000, a form of 300 at 900 moves to 700. One of 1200 would get
        // -200, and the outer max puts it at 0, so its start stays in view.
        return std::max(std::min(start, areaEnd - size), areaStart);
    };
    SetBounds(into(Left(), Width(), area.Left, area.Right),
              into(Top(), Height(), area.Top, area.Bottom), Width(), Height());
}

void TCustomForm::HideNow() {
    TControl::SetVisible(false);
    OnHide(this);
    if (Active()) {
        Deactivate();
        Screen->ActivatePrevious();
    }
}

TModalResult TCustomForm::ShowModal() {
    if (Visible() || modal_) throw EInvalidOperation("Cannot make a visible window modal");
    TWidgetSet& widgetSet = WidgetSet();
    modalResult_ = mrNone;
    // Set before Show, so that Close or Release called from OnShow already takes the modal path.
    modal_ = true;
    try {
        Show();
        if (TInputWatcher* watcher = InputWatcher()) watcher->ModalShown(*this);
        widgetSet.RunModal(this);
        if (TInputWatcher* watcher = InputWatcher()) watcher->ModalEnded(*this);
        TCloseAction action = caHide;
        DoClose(action);
        // Only caFree matters here: after any other action, caNone included, EndModal still hides
        // the form.
        if (action == caFree) releaseAfterModal_ = true;
    } catch (...) {
        EndModal();
        throw;
    }
    EndModal();
    return modalResult_;
}

void TCustomForm::EndModal() {
    // Cleared first, because Release would otherwise just set releaseAfterModal_ again and return.
    modal_ = false;
    if (Visible()) HideNow();
    if (std::exchange(releaseAfterModal_, false)) Release();
}

void TCustomForm::InputCloseBox() {
    const detail::TWatchedInput watched;
    if (TInputWatcher* watcher = watched.Watcher()) watcher->CloseBox(*this);
    Close();
}

void TCustomForm::Close() {
    if (modal_) {
        // ShowModal calls DoClose itself once RunModal returns, so only the result is set here.
        if (CloseQuery()) modalResult_ = mrCancel;
        return;
    }
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) return;
    if (Application && Application->MainForm() == this) {
        // For the main form any action but caNone ends the application, even caMinimize.
        Application->Terminate();
        return;
    }
    switch (action) {
        case caHide:
            Hide();
            break;
        case caMinimize:
            SetWindowState(wsMinimized);
            break;
        case caFree:
            Release();
            break;
        case caNone:
            break;
    }
}

bool TCustomForm::CloseQuery() {
    Boolean canClose = true;
    OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::DoClose(TCloseAction& action) {
    OnClose(this, action);
}

void TCustomForm::Release() {
    if (modal_) {
        releaseAfterModal_ = true;
        return;
    }
    // The posted call holds only a weak reference, so it does nothing if the form is gone by then,
    // and a form released twice is deleted once.
    std::weak_ptr<TCustomForm*> form = self_;
    WidgetSet().Post([form] {
        if (auto alive = form.lock()) (*alive)->ReleaseNow();
    });
}

// A form that went modal after its release was posted waits for its modal loop to end.
void TCustomForm::ReleaseNow() {
    if (modal_) {
        releaseAfterModal_ = true;
        return;
    }
    Destroying();
    delete this;
}

}  // namespace vcl
