// The Qt widget set: the application object, peers, focus, keys and the screen.
// Loops live in qt_loop.cpp, timers in qt_timers.cpp, dialogs in qt_dialogs.cpp.
#include "qt_widgetset.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "qt_convert.h"
#include "qt_peer.h"
#include "vcl/sysutils.h"

namespace vcl {

namespace {

// A program name for Qt when the program gave none.
char defaultProgramName[] = "vcl";

// How long a window activation that the model asked for is waited for; a window
// manager may refuse it.
constexpr uint64_t ActivationWait = 1000;

// The screen's size when Qt has no screen.
constexpr int DefaultScreenWidth = 1024;
constexpr int DefaultScreenHeight = 768;

// Platforms without a window system (Qt's offscreen and minimal ones) activate no
// window; the widget set does it for them.
bool WindowSystemActivates() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1StringView("offscreen") && platform != QLatin1StringView("minimal");
}

// The control that keys go to: the active form's focused control, or the form.
TWinControl* KeyTarget() {
    TCustomForm* form = Screen ? Screen->ActiveForm() : nullptr;
    if (form == nullptr) return nullptr;
    TWinControl* focused = form->ActiveControl();
    return focused && focused->Focused() ? focused : form;
}

}  // namespace

TQtWidgetSet::TQtWidgetSet(int& argc, char** argv) {
    if (QCoreApplication::instance() == nullptr) {
        if (argc > 0 && argv != nullptr)
            arguments_.assign(argv, argv + argc);
        else
            arguments_.push_back(defaultProgramName);
        argumentCount_ = static_cast<int>(arguments_.size());
        arguments_.push_back(nullptr);
        ownApplication_ = std::make_unique<QApplication>(argumentCount_, arguments_.data());
        // Qt took its own options out; the program sees the rest.
        if (argc > 0 && argv != nullptr) {
            std::copy_n(arguments_.begin(), argumentCount_ + 1, argv);
            argc = argumentCount_;
        }
    } else if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) {
        throw EInvalidOperation("The Qt widget set needs a QApplication");
    }
    QApplication::setQuitOnLastWindowClosed(false);
    context_ = std::make_unique<QObject>();
    clock_.start();
    MeasureMetrics();
}

TQtWidgetSet::~TQtWidgetSet() { ReleaseQt(); }

void TQtWidgetSet::ReleaseQt() {
    if (std::exchange(released_, true)) return;
    timers_.clear();
    // Controls that outlive Qt lose their widgets now, while Qt is here.
    const std::vector<TQtPeer*> orphans(peers_.begin(), peers_.end());
    for (TQtPeer* peer : orphans) peer->Orphan();
    peers_.clear();
    if (cursorOverridden_) QGuiApplication::restoreOverrideCursor();
    context_.reset();
    for (const QPointer<QWidget>& widget : std::exchange(dropped_, {})) delete widget;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ownApplication_.reset();
}

namespace {

void ReleaseQtAtExit() {
    if (TQtWidgetSet* widgetSet = QtWidgetSet()) widgetSet->ReleaseQt();
}

// The peer of a control made after the widget set let go of Qt.
class TReleasedPeer : public TWidgetPeer {
public:
    void Changed(TChange) override {}
};

}  // namespace

// Qt's own statics go at exit in the reverse order of their making, and many are made
// after the platform registered its finaliser (which frees the forms at exit). Each
// registration puts the release of Qt before the statics made so far.
void TQtWidgetSet::ReleaseQtBeforeExit() { std::atexit(ReleaseQtAtExit); }

TWidgetSet& UseQtWidgetSet(int& argc, char** argv) {
    if (TQtWidgetSet* installed = QtWidgetSet()) return *installed;
    auto widgetSet = std::make_unique<TQtWidgetSet>(argc, argv);
    TQtWidgetSet& installed = *widgetSet;
    SetWidgetSet(std::move(widgetSet));
    return installed;
}

TQtWidgetSet* QtWidgetSet() {
    return HasWidgetSet() ? dynamic_cast<TQtWidgetSet*>(&WidgetSet()) : nullptr;
}

std::unique_ptr<TWidgetPeer> TQtWidgetSet::CreatePeer(TControl* control) {
    if (released_) return std::make_unique<TReleasedPeer>();
    return MakeQtPeer(*this, *control);
}

QWidget* TQtWidgetSet::WidgetOf(const TControl& control) {
    const TQtPeer* peer = TQtPeer::Of(&control);
    return peer ? peer->Widget() : nullptr;
}

void TQtWidgetSet::Deliver(const std::function<void()>& input) {
    if (!Mirroring()) RunEvent(input);
}

void TQtWidgetSet::RunEvent(const std::function<void()>& event) {
    if (Application == nullptr || released_) return;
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

void TQtWidgetSet::PlaceNativeFocus() {
    TCustomForm* form = Screen ? Screen->ActiveForm() : nullptr;
    TQtPeer* formPeer = TQtPeer::Of(form);
    if (formPeer == nullptr || formPeer->Widget() == nullptr) return;
    TWinControl* control = form->ActiveControl();
    TQtPeer* focused = control && control->Focused() ? TQtPeer::Of(control) : nullptr;
    QWidget* target = focused ? focused->FocusWidget() : nullptr;
    if (target == nullptr || !target->isEnabled() || !target->isVisible())
        target = formPeer->FocusWidget();
    TMirrorScope mirroring(*this);
    QWidget* window = target->window();
    if (window->isVisible() && !window->isActiveWindow()) ActivateWindow(window);
    if (QApplication::focusWidget() != target) target->setFocus(Qt::OtherFocusReason);
}

void TQtWidgetSet::PlaceNativeFocusLater() {
    if (std::exchange(focusPlacing_, true)) return;
    Post([this] {
        focusPlacing_ = false;
        PlaceNativeFocus();
    });
}

void TQtWidgetSet::ActivateWindow(QWidget* window) {
    if (WindowSystemActivates()) {
        activationRequested_ = window;
        activationRequestedAt_ = TickCount();
        window->activateWindow();
    } else {
        QApplication::setActiveWindow(window);
    }
}

bool TQtWidgetSet::TakeActivation(const QWidget* window) {
    const bool owed = activationRequested_ && activationRequested_ != window &&
                      activationRequested_->isVisible() &&
                      TickCount() - activationRequestedAt_ < ActivationWait;
    if (owed) return false;
    activationRequested_ = nullptr;
    return true;
}

// The key goes down and, for a press, its characters are typed, each to the control
// that has the focus by then; a key that moved the focus (Tab, say) types nothing.
void TQtWidgetSet::KeyInput(TCustomForm& form, const QKeyEvent& event) {
    const Word key = VirtualKey(event.key());
    const TShiftState shift = ToShiftState(event.modifiers());
    const bool press = event.type() == QEvent::KeyPress;
    const String text = press ? FromQString(event.text()) : String();
    Deliver([&] {
        if (form.IsShowing() && !form.Active()) form.Activate();
        TWinControl* target = KeyTarget();
        if (target == nullptr) return;
        if (!press) {
            if (key != 0) target->InputKeyUp(key, shift);
            return;
        }
        if (key != 0) target->InputKeyDown(key, shift);
        for (Char c : text) {
            if (KeyTarget() != target) return;
            target->InputKeyPress(c);
        }
    });
}

uint64_t TQtWidgetSet::TickCount() { return static_cast<uint64_t>(clock_.elapsed()); }

int TQtWidgetSet::ScreenWidth() {
    const QScreen* screen = released_ ? nullptr : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : DefaultScreenWidth;
}

int TQtWidgetSet::ScreenHeight() {
    const QScreen* screen = released_ ? nullptr : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : DefaultScreenHeight;
}

void TQtWidgetSet::SetScreenCursor(TCursor cursor) {
    if (released_) return;
    if (cursor == crDefault) {
        if (std::exchange(cursorOverridden_, false)) QGuiApplication::restoreOverrideCursor();
        return;
    }
    const QCursor shape(ToCursorShape(cursor));
    if (cursorOverridden_) {
        QGuiApplication::changeOverrideCursor(shape);
    } else {
        QGuiApplication::setOverrideCursor(shape);
        cursorOverridden_ = true;
    }
}

void TQtWidgetSet::MeasureMetrics() {
    const int scrollBar = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    metrics_[SM_CXVSCROLL] = scrollBar;
    metrics_[SM_CYHSCROLL] = scrollBar;
    metrics_[SM_CYCAPTION] = QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    QMenuBar menuBar;
    menuBar.addAction(QStringLiteral("File"));
    metrics_[SM_CYMENU] = menuBar.sizeHint().height();
    QTabBar tabs;
    tabs.addTab(QStringLiteral("Tab"));
    metrics_[SM_CYTABS] = tabs.sizeHint().height();
}

int TQtWidgetSet::SystemMetric(TSystemMetric metric) {
    const auto measured = metrics_.find(metric);
    return measured != metrics_.end() ? measured->second : TWidgetSet::SystemMetric(metric);
}

}  // namespace vcl
