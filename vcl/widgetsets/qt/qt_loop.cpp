// The message loop: handlers run as the loop runs them, posted calls, the main loop and
// modal loops.
#include <QCoreApplication>
#include <QEventLoop>
#include <QWidget>
#include <utility>

#include "qt_widgetset.h"
#include "vcl/dispatch.h"

namespace vcl {

void TQtWidgetSet::Deliver(const std::function<void()>& input) {
    if (!Mirroring()) RunEvent(input);
}

void TQtWidgetSet::RunEvent(const std::function<void()>& event) {
    if (Application == nullptr || released_) return;
    const TMessageScope message;
    ++delivering_;
    Application->Dispatch(event);
    if (--delivering_ > 0) return;
    // Qt deletes them once the native event being handled is over.
    for (const QPointer<QWidget>& widget : std::exchange(dropped_, {}))
        if (widget) widget->deleteLater();
}

// A native event being handled may belong to the widget, or to a widget whose
// handler is further down the stack (a modal loop runs inside a click): then the widget
// only hides, and goes once every handler is over.
void TQtWidgetSet::DropWidget(QWidget* widget) {
    if (widget == nullptr) return;
    TMirrorScope mirroring(*this);
    widget->hide();
    if (Delivering())
        dropped_.emplace_back(widget);
    else
        delete widget;
}

void TQtWidgetSet::Post(std::function<void()> call) {
    if (released_) return;
    QMetaObject::invokeMethod(
        context_.get(), [this, call = std::move(call)] { RunEvent(call); }, Qt::QueuedConnection);
}

// Qt queues an event for an object of another thread safely; the lock keeps the
// receiver from going while the event is queued.
void TQtWidgetSet::PostFromThread(std::function<void()> call) {
    const std::lock_guard lock(threadPostsLock_);
    if (!threadPostsOpen_) return;
    QMetaObject::invokeMethod(
        context_.get(), [this, call = std::move(call)] { RunEvent(call); }, Qt::QueuedConnection);
}

void TQtWidgetSet::CloseThreadPosts() {
    const std::lock_guard lock(threadPostsLock_);
    threadPostsOpen_ = false;
}

void TQtWidgetSet::ProcessMessages() {
    if (released_) return;
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    FlushDeferredDeletes();
}

void TQtWidgetSet::Run(const std::function<bool()>& done) {
    const bool mainLoop = Application && Application->MainForm() != nullptr;
    while (!released_ && !done()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        FlushDeferredDeletes();
    }
    if (mainLoop && (Application->Terminated() || Application->MainForm() == nullptr)) ReleaseQt();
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
