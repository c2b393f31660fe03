// The message loop: posted calls, the main loop and modal loops.
#include <QCoreApplication>
#include <QEventLoop>

#include "qt_widgetset.h"

namespace vcl {

void TQtWidgetSet::Post(std::function<void()> call) {
    if (released_) return;
    QMetaObject::invokeMethod(
        context_.get(), [this, call = std::move(call)] { RunEvent(call); }, Qt::QueuedConnection);
}

// Each loop leaves Qt having made some objects of its own; see ReleaseQtBeforeExit.
void TQtWidgetSet::ProcessMessages() {
    if (released_) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    FlushDeferredDeletes();
    ReleaseQtBeforeExit();
}

void TQtWidgetSet::Run(const std::function<bool()>& done) {
    while (!released_ && !done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        FlushDeferredDeletes();
    }
    ReleaseQtBeforeExit();
}

void TQtWidgetSet::RunModal(TCustomForm* form) {
    QEventLoop loop;
    auto running = [this, form] {
        return !released_ && form->ModalResult() == mrNone && form->Visible() &&
               !(Application && Application->Terminated());
    };
    while (running()) {
        loop.processEvents(QEventLoop::WaitForMoreEvents);
        FlushDeferredDeletes();
    }
    if (form->ModalResult() == mrNone) form->SetModalResult(mrCancel);
}

// Widgets dropped while native events were handled go once no handler runs; a loop
// that is no QEventLoop::exec leaves those deletions to be asked for.
void TQtWidgetSet::FlushDeferredDeletes() {
    if (!Delivering()) QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace vcl
