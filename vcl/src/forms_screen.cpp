// The screen, and the lifetime of the platform's application and screen objects.
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "vcl/forms.h"
#include "vcl/sysutils.h"

namespace vcl {

VCL_PUBLISHED(TScreen, "Forms") {}

TApplication* Application = nullptr;
TScreen* Screen = nullptr;

namespace {

// The size of the screen when no widget set tells it.
constexpr int DefaultScreenWidth = 1024;
constexpr int DefaultScreenHeight = 768;

void FinalizePlatform() {
    static bool finalized = false;
    if (std::exchange(finalized, true)) return;
    delete Application;
    Application = nullptr;
    delete Screen;
    Screen = nullptr;
    SetWidgetSet(nullptr);
}

// Makes the application and the screen when the platform is loaded; frees them at its
// end unless the program's first form registered an earlier end (FinalizeAtExit).
struct TPlatformLifetime {
    TPlatformLifetime() {
        Screen = new TScreen(nullptr);
        Application = new TApplication(nullptr);
    }
    ~TPlatformLifetime() { FinalizePlatform(); }
    TPlatformLifetime(const TPlatformLifetime&) = delete;
    TPlatformLifetime& operator=(const TPlatformLifetime&) = delete;
};

const TPlatformLifetime lifetime;

// Registered at run time, after every module's statics are made, the finaliser runs
// before they go: the forms of the program's own classes are freed while their class
// records still exist. The program's first form or data module registers it.
void FinalizeAtExit() {
    static bool registered = false;
    if (!std::exchange(registered, true)) std::atexit(FinalizePlatform);
}

}  // namespace

TScreen::TScreen(TComponent* owner) : TComponent(owner) {}

TCustomForm* TScreen::Forms(int index) const {
    if (index < 0 || index >= FormCount())
        throw EListError(Format("List index out of bounds (%d)", {index}));
    return forms_[static_cast<size_t>(index)];
}

TDataModule* TScreen::DataModules(int index) const {
    if (index < 0 || index >= DataModuleCount())
        throw EListError(Format("List index out of bounds (%d)", {index}));
    return dataModules_[static_cast<size_t>(index)];
}

TWinControl* TScreen::ActiveControl() const {
    return activeForm_ ? activeForm_->ActiveControl() : nullptr;
}

void TScreen::SetCursor(TCursor cursor) {
    cursor_ = cursor;
    if (HasWidgetSet()) WidgetSet().SetScreenCursor(cursor);
}

int TScreen::Width() const {
    return HasWidgetSet() ? WidgetSet().ScreenWidth() : DefaultScreenWidth;
}

int TScreen::Height() const {
    return HasWidgetSet() ? WidgetSet().ScreenHeight() : DefaultScreenHeight;
}

TRect TScreen::WorkAreaRect(const TRect& bounds) const {
    return HasWidgetSet() ? WidgetSet().WorkArea(bounds) : Rect(0, 0, Width(), Height());
}

void TScreen::AddForm(TCustomForm* form) {
    FinalizeAtExit();
    forms_.push_back(form);
}

void TScreen::RemoveForm(TCustomForm* form) {
    std::erase(forms_, form);
    std::erase(activations_, form);
    if (activeForm_ != form) return;
    activeForm_ = nullptr;
    // While the application goes, its forms go one by one: nothing is activated.
    if (!(Application && Application->DestroyingNow())) ActivatePrevious();
}

void TScreen::AddDataModule(TDataModule* module) {
    FinalizeAtExit();
    dataModules_.push_back(module);
}

void TScreen::RemoveDataModule(TDataModule* module) {
    std::erase(dataModules_, module);
}

void TScreen::SetActiveForm(TCustomForm* form) {
    activeForm_ = form;
    if (form == nullptr) return;
    std::erase(activations_, form);
    activations_.push_back(form);
}

void TScreen::ActivatePrevious() {
    activeForm_ = nullptr;
    for (auto it = activations_.rbegin(); it != activations_.rend(); ++it)
        if ((*it)->IsShowing()) {
            (*it)->Activate();
            return;
        }
}

}  // namespace vcl
