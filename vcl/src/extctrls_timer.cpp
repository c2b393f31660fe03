// ExtCtrls: timers.
#include "vcl/extctrls.h"
#include "vcl/input_watcher.h"

namespace vcl {

// Keeps a timer's settings and passes changes on to the input watcher and the widget set, where
// these exist. The setters end in UpdateTimer, which hands over the timer itself, and Active
// combines the settings into one answer. Fire asks Active again before it runs the handler.
TTimer::TTimer(TComponent* owner) : TComponent(owner) {}

TTimer::~TTimer() {
    if (TInputWatcher* watcher = InputWatcher()) watcher->TimerRemoved(*this);
    if (HasWidgetSet()) WidgetSet().TimerRemoved(this);
}

void TTimer::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    UpdateTimer();
}

void TTimer::SetInterval(Cardinal value) {
    if (interval_ == value) return;
    interval_ = value;
    UpdateTimer();
}

void TTimer::SetOnTimer(const TNotifyEvent& handler) {
    onTimer_ = handler;
    // Assigning or clearing the handler can switch Active, so the listeners must hear of it.
    UpdateTimer();
}

bool TTimer::Active() const {
    // An interval of 0 turns the timer off, even while Enabled is true.
    return enabled_ && interval_ > 0 && onTimer_ && !Designing();
}

void TTimer::Fire() {
    // A tick that arrives after the timer was disabled is dropped here.
    if (!Active()) return;
    if (TInputWatcher* watcher = InputWatcher()) watcher->TimerFiring(*this);
    onTimer_(this);
}

void TTimer::UpdateTimer() {
    if (TInputWatcher* watcher = InputWatcher()) watcher->TimerChanged(*this);
    if (HasWidgetSet()) WidgetSet().TimerChanged(this);
}

VCL_PUBLISHED(TTimer, "ExtCtrls") {
    property("Enabled", &TTimer::Enabled, &TTimer::SetEnabled).Default(true);
    property("Interval", &TTimer::Interval, &TTimer::SetInterval).Default(1000);
    property("OnTimer", &TTimer::OnTimer, &TTimer::SetOnTimer);
}

}  // namespace vcl
