// A form's outline: a frame over a place of the form that goes after a while.
#include "vcl/extctrls.h"
#include "vcl/forms.h"

namespace vcl {

void TCustomForm::FlashOutline(const TFormOutline& outline, Cardinal ms) {
    if (!outlineTimer_) {
        outlineTimer_ = std::make_unique<TTimer>(nullptr);
        outlineTimer_->SetOnTimer([this](TObject*) { HideOutline(); });
    }
    // Disabled and enabled again, the timer counts its interval from now.
    outlineTimer_->SetEnabled(false);
    outlineTimer_->SetInterval(ms);
    outline_ = outline;
    Changed(TChange::Outline);
    outlineTimer_->SetEnabled(true);
}

void TCustomForm::HideOutline() {
    if (outlineTimer_) outlineTimer_->SetEnabled(false);
    if (!outline_) return;
    outline_.reset();
    Changed(TChange::Outline);
}

}  // namespace vcl
