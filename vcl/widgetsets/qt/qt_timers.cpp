// Timers: one QTimer for each active TTimer.
#include <QTimer>
#include <algorithm>
#include <climits>

#include "qt_widgetset.h"
#include "vcl/extctrls.h"

namespace vcl {

// The QTimer may be the one whose timeout runs now (a handler that frees its timer).
// At exit it stays with Qt.
void TQtWidgetSet::TTimerDeleter::operator()(QTimer* timer) const {
    if (Exiting()) return;
    timer->stop();
    timer->disconnect();
    timer->deleteLater();
}

// A change to a timer starts its interval again from now.
void TQtWidgetSet::TimerChanged(TTimer* timer) {
    if (released_ || !timer->Active()) {
        timers_.erase(timer);
        return;
    }
    auto& native = timers_[timer];
    if (!native) {
        native.reset(new QTimer);
        QObject::connect(native.get(), &QTimer::timeout, context_.get(),
                         [this, timer] { RunEvent([timer] { timer->Fire(); }); });
    }
    native->start(static_cast<int>(std::min<Cardinal>(timer->Interval(), INT_MAX)));
}

void TQtWidgetSet::TimerRemoved(TTimer* timer) {
    timers_.erase(timer);
}

}  // namespace vcl
