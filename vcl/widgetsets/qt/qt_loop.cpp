// The message loop: posted calls, the main loop and modal loops.
#include <QCoreApplication>
#include <QEventLoop>

#include "qt_widgetset.h"

namespace vcl {

void TQtWidgetSet::Post(std::function<void()> call) {
    QMetaObject::invokeMethod(
        context_.get(), [this, call = std::move(call)] { RunEvent(call); }, Qt::QueuedConnection);
}

void TQtWidgetSet::ProcessMessages() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    FlushDeferredDeletes();
}

void TQtWidgetSet::Run(const std::function<bool()>& done) {
    while (!done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        FlushDeferredDeletes();
    }
}

void TQtWidgetSet::RunModal(TCustomForm* form) {
    QEventLoop loop;
    auto running = [form] {
        return form->ModalResult() == mrNone && form->Visible() &&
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
