// The Qt widget set: the application object, peers, the screen and its metrics. Loops
// and the delivery of events live in qt_loop.cpp, focus and keys in qt_input.cpp,
// timers in qt_timers.cpp, dialogs in qt_dialogs.cpp.
#include "qt_widgetset.h"

#include <QApplication>
#include <QFontMetrics>
#include <QMenuBar>
#include <QScreen>
#include <QStyle>
#include <QTabBar>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <utility>

#include "qt_convert.h"
#include "qt_menu.h"
#include "qt_peer.h"
#include "vcl/sysutils.h"

namespace vcl {

namespace {

// A program name for Qt when the program gave none.
char defaultProgramName[] = "vcl";

// The screen's size when Qt has no screen.
constexpr int DefaultScreenWidth = 1024;
constexpr int DefaultScreenHeight = 768;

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
    MarkExitBeforeTheFinaliser();
}

// At exit Qt's own objects are partly gone: the widget set leaves Qt's alone then.
TQtWidgetSet::~TQtWidgetSet() {
    if (Exiting())
        AbandonQt();
    else
        ReleaseQt();
}

void TQtWidgetSet::ReleaseQt() {
    if (std::exchange(released_, true)) return;
    CloseThreadPosts();
    timers_.clear();
    popup_.reset();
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

// What is left of Qt stays for the system to take back; Qt's own lists still hold the
// application object, its widgets and its timers.
void TQtWidgetSet::AbandonQt() {
    released_ = true;
    CloseThreadPosts();
    for (auto& [timer, native] : timers_) (void)native.release();
    timers_.clear();
    (void)popup_.release();
    for (TQtPeer* peer : peers_) peer->Abandon();
    peers_.clear();
    (void)ownApplication_.release();
}

namespace {

bool exiting = false;

void MarkExiting() {
    exiting = true;
}

}  // namespace

bool TQtWidgetSet::Exiting() {
    return exiting;
}

// The platform frees the program's forms at exit, in a finaliser it registers when the
// first form is made (or, without one, when its library goes). Registered later than
// that, the mark comes before it.
void TQtWidgetSet::MarkExitBeforeTheFinaliser() {
    std::atexit(MarkExiting);
}

namespace {

// The peer of a control made after the widget set let go of Qt.
class TReleasedPeer : public TWidgetPeer {
public:
    void Changed(TChange) override {}
};

}  // namespace

TWidgetSet& UseQtWidgetSet(int& argc, char** argv) {
    if (TQtWidgetSet* installed = QtWidgetSet()) return *installed;
    auto widgetSet = std::make_unique<TQtWidgetSet>(argc, argv);
    TQtWidgetSet& installed = *widgetSet;
    SetWidgetSet(std::move(widgetSet));
    return installed;
}

void ReleaseQtWidgetSet() {
    if (TQtWidgetSet* installed = QtWidgetSet()) installed->ReleaseQt();
}

TQtWidgetSet* QtWidgetSet() {
    return HasWidgetSet() ? dynamic_cast<TQtWidgetSet*>(&WidgetSet()) : nullptr;
}

std::unique_ptr<TWidgetPeer> TQtWidgetSet::CreatePeer(TControl* control) {
    if (released_) return std::make_unique<TReleasedPeer>();
    // The first peer comes after the first form, and so after the platform's finaliser.
    if (!std::exchange(madePeers_, true)) MarkExitBeforeTheFinaliser();
    return MakeQtPeer(*this, *control);
}

QWidget* TQtWidgetSet::WidgetOf(const TControl& control) {
    const TQtPeer* peer = TQtPeer::Of(&control);
    return peer ? peer->Widget() : nullptr;
}

uint64_t TQtWidgetSet::TickCount() const {
    return static_cast<uint64_t>(clock_.elapsed());
}

int TQtWidgetSet::ScreenWidth() const {
    const QScreen* screen = released_ ? nullptr : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().width() : DefaultScreenWidth;
}

int TQtWidgetSet::ScreenHeight() const {
    const QScreen* screen = released_ ? nullptr : QGuiApplication::primaryScreen();
    return screen ? screen->geometry().height() : DefaultScreenHeight;
}

namespace {

// How much of `screen` a rectangle covers; for one beside it, how far it is from it
// (negative, so that the nearest screen comes first).
qint64 Overlap(const QRect& screen, const QRect& bounds) {
    const QRect common = screen.intersected(bounds);
    if (!common.isEmpty()) return qint64(common.width()) * common.height();
    const QPoint off = bounds.center() - screen.center();
    return -(qint64(off.x()) * off.x() + qint64(off.y()) * off.y());
}

}  // namespace

TRect TQtWidgetSet::WorkArea(const TRect& bounds) const {
    if (released_ || QGuiApplication::primaryScreen() == nullptr)
        return TWidgetSet::WorkArea(bounds);
    const QRect wanted(bounds.Left, bounds.Top, std::max(bounds.Width(), 1),
                       std::max(bounds.Height(), 1));
    const QScreen* best = QGuiApplication::primaryScreen();
    for (const QScreen* screen : QGuiApplication::screens())
        if (Overlap(screen->geometry(), wanted) > Overlap(best->geometry(), wanted)) best = screen;
    const QRect area = best->availableGeometry();
    return Bounds(area.x(), area.y(), area.width(), area.height());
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

int TQtWidgetSet::TextWidth(const TFont& font, const String& text) {
    return QFontMetrics(ToQFont(font)).size(Qt::TextSingleLine, ToQString(text)).width();
}

}  // namespace vcl
