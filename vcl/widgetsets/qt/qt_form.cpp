#include "qt_form.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QScrollBar>
#include <QWidget>
#include <QWindow>

#include "qt_convert.h"
#include "qt_outline.h"
#include "qt_widgetset.h"

namespace vcl {

// The window tells its peer what the user did to it.
class TQtFormWindow : public QWidget {
public:
    explicit TQtFormWindow(TQtFormPeer& peer) : peer_(&peer) {}
    void Forget() { peer_ = nullptr; }

protected:
    // The model decides whether the window goes.
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        if (peer_) peer_->UserClosed();
    }
    void moveEvent(QMoveEvent* event) override {
        QWidget::moveEvent(event);
        if (peer_) peer_->UserMoved();
    }
    void resizeEvent(QResizeEvent* event) override {
        QWidget::resizeEvent(event);
        if (peer_) peer_->UserResized();
    }
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (peer_ && event->type() == QEvent::WindowStateChange) peer_->UserChangedState();
    }
    // Another event may be the window's deletion: only the activation is looked at after.
    bool event(QEvent* event) override {
        if (event->type() != QEvent::WindowActivate) return QWidget::event(event);
        const bool handled = QWidget::event(event);
        if (peer_) peer_->UserActivated();
        return handled;
    }

private:
    TQtFormPeer* peer_;
};

namespace {

Qt::WindowStates ToWindowStates(TWindowState state) {
    switch (state) {
        case wsMinimized:
            return Qt::WindowMinimized;
        case wsMaximized:
            return Qt::WindowMaximized;
        case wsNormal:
            break;
    }
    return Qt::WindowNoState;
}

TWindowState FromWindowStates(Qt::WindowStates states) {
    if (states & Qt::WindowMinimized) return wsMinimized;
    if (states & Qt::WindowMaximized) return wsMaximized;
    return wsNormal;
}

constexpr Qt::WindowStates ShownStates = Qt::WindowMinimized | Qt::WindowMaximized;

Qt::WindowFlags WindowFlagsOf(const TCustomForm& form) {
    Qt::WindowFlags flags;
    switch (form.BorderStyle()) {
        case bsNone:
            flags = Qt::Window | Qt::FramelessWindowHint;
            break;
        case bsSingle:
            flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                    Qt::WindowCloseButtonHint;
            break;
        case bsDialog:
            flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                    Qt::WindowCloseButtonHint;
            break;
        case bsToolWindow:
        case bsSizeToolWin:
            flags = Qt::Tool;
            break;
        case bsSizeable:
            flags = Qt::Window;
            break;
    }
    if (form.FormStyle() == fsStayOnTop) flags |= Qt::WindowStaysOnTopHint;
    return flags;
}

bool FixedSize(TFormBorderStyle style) {
    return style == bsSingle || style == bsDialog || style == bsToolWindow;
}

// How long a window that was moved may still report its old place.
constexpr uint64_t PlacementWait = 500;

// What a click on an arrow of a scroll bar scrolls, in pixels.
constexpr int ScrollLine = 8;

// Gives a native bar the model's state of its axis and its place.
void MirrorScrollBar(QScrollBar& bar, const TFormScrollBar& model, const QRect& place) {
    const QSignalBlocker blocker(&bar);
    bar.setGeometry(place);
    bar.setRange(0, model.MaxPosition());
    bar.setPageStep(model.Page);
    bar.setValue(model.Position);
    bar.setVisible(model.Visible);
}

}  // namespace

TQtFormPeer::TQtFormPeer(TQtWidgetSet& widgetSet, TCustomForm& form)
    : TQtPeer(widgetSet, form),
      window_(new TQtFormWindow(*this)),
      client_(new QWidget(window_)),
      outline_(new TQtOutline(client_)),
      horzBar_(new QScrollBar(Qt::Horizontal, window_)),
      vertBar_(new QScrollBar(Qt::Vertical, window_)) {
    client_->setAutoFillBackground(true);
    for (QScrollBar* bar : {horzBar_, vertBar_}) {
        bar->hide();
        bar->setFocusPolicy(Qt::NoFocus);
        bar->setSingleStep(ScrollLine);
        QObject::connect(bar, &QScrollBar::valueChanged, Context(), [this] { UserScrolled(); });
    }
    menuBar_ =
        std::make_unique<TQtMenuBar>(window_, [this](TMenuItem* item) { ChooseCommand(item); });
    Attach(window_);
}

TQtFormPeer::~TQtFormPeer() {
    if (window_) window_->Forget();
    menuBar_.reset();
}

int TQtFormPeer::MenuHeight() const {
    return menuBar_->Menu() ? GetSystemMetrics(SM_CYMENU) : 0;
}

QRect TQtFormPeer::ClientPlace() const {
    const TCustomForm& form = Form();
    const QPoint origin = TopLevel() ? QPoint(0, MenuHeight()) : TQtPeer::ClientOrigin();
    return {origin, QSize(form.ClientWidth(), form.ClientHeight())};
}

QSize TQtFormPeer::ScrollBarsSize() const {
    const TCustomForm& form = Form();
    return {form.VertScrollBar().Visible ? GetSystemMetrics(SM_CXVSCROLL) : 0,
            form.HorzScrollBar().Visible ? GetSystemMetrics(SM_CYHSCROLL) : 0};
}

void TQtFormPeer::MirrorScrollBars(const QRect& client) {
    const TCustomForm& form = Form();
    const QSize bars = ScrollBarsSize();
    const int right = client.x() + client.width();
    const int bottom = client.y() + client.height();
    MirrorScrollBar(*horzBar_, form.HorzScrollBar(),
                    {client.x(), bottom, client.width(), bars.height()});
    MirrorScrollBar(*vertBar_, form.VertScrollBar(),
                    {right, client.y(), bars.width(), client.height()});
}

// The window's own corner goes inside the frame that the window manager has drawn so
// far; a frame drawn later brings it here again (UserMoved).
void TQtFormPeer::PlaceWindow(QSize size) {
    const TCustomForm& form = Form();
    const QRect wanted(QPoint(form.Left(), form.Top()) + FrameMargins(), size);
    if (FixedSize(form.BorderStyle())) {
        window_->setFixedSize(size);
    } else {
        window_->setMinimumSize(0, 0);
        window_->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    if (window_->geometry() != wanted) {
        left_ = {window_->geometry().topLeft(), WidgetSet().TickCount()};
        window_->setGeometry(wanted);
    }
    placed_ = {wanted.topLeft(), FrameMargins()};
}

QPoint TQtFormPeer::FrameMargins() const {
    return window_->geometry().topLeft() - window_->frameGeometry().topLeft();
}

void TQtFormPeer::MirrorBounds() {
    const QRect client = ClientPlace();
    if (TopLevel()) {
        PlaceWindow(QSize(client.width(), client.y() + client.height()) + ScrollBarsSize());
    } else {
        TQtPeer::MirrorBounds();
    }
    if (client_->geometry() != client) client_->setGeometry(client);
    menuBar_->Bar()->setGeometry(client.left(), client.top() - MenuHeight(), client.width(),
                                 MenuHeight());
    MirrorScrollBars(client);
}

void TQtFormPeer::MirrorVisible() {
    const bool visible = Form().Visible();
    if (window_->isVisibleTo(window_->parentWidget()) == visible) return;
    if (!visible) {
        window_->hide();
        return;
    }
    // Modality is a window's setting while it is hidden.
    if (TopLevel())
        window_->setWindowModality(Form().Modal() ? Qt::ApplicationModal : Qt::NonModal);
    MirrorState();
    window_->show();
    if (!TopLevel()) return;
    // A frame that the window got as it showed.
    PlaceWindow(window_->size());
    WidgetSet().ActivateWindow(window_);
}

void TQtFormPeer::MirrorText() {
    const QString title = ToQString(Form().Caption());
    if (window_->windowTitle() != title) window_->setWindowTitle(title);
}

void TQtFormPeer::MirrorStyle() {
    if (TopLevel()) {
        const Qt::WindowFlags flags = WindowFlagsOf(Form());
        if (flags != flags_) MirrorWindowFlags(flags);
    }
    if (menuBar_->Menu() != Form().Menu()) {
        menuBar_->Show(Form().Menu());
        menuBar_->Bar()->setVisible(menuBar_->Menu() != nullptr);
    }
    // The menu bar and the scroll bars take their room from the window.
    MirrorBounds();
}

// Staying on top is a hint that the window manager takes on the window as it is; other
// flags make a new native window, which hides the window, and it shows again as it was.
void TQtFormPeer::MirrorWindowFlags(Qt::WindowFlags flags) {
    QWindow* native = window_->windowHandle();
    const bool onlyOnTop = ((flags ^ flags_) & ~Qt::WindowStaysOnTopHint) == Qt::WindowFlags();
    flags_ = flags;
    if (native && onlyOnTop) {
        window_->overrideWindowFlags(flags);
        native->setFlags(flags);
        return;
    }
    const bool shown = window_->isVisible();
    window_->setWindowFlags(flags);
    if (shown) window_->show();
}

void TQtFormPeer::MirrorState() {
    if (!TopLevel()) return;
    const Qt::WindowStates wanted = ToWindowStates(Form().WindowState());
    if ((window_->windowState() & ShownStates) != wanted) window_->setWindowState(wanted);
}

void TQtFormPeer::MirrorOutline() {
    outline_->Mirror(Form().Outline());
}

void TQtFormPeer::MenuChanged(const TMenu& menu, const TMenuItem* item) {
    if (Form().Menu() != &menu && menuBar_->Menu() != &menu) return;
    TQtWidgetSet::TMirrorScope mirroring(WidgetSet());
    if (item == nullptr || menuBar_->Menu() != Form().Menu())
        menuBar_->Show(Form().Menu());
    else
        menuBar_->Update(*item);
}

// The form may have lost the menu that the bar shows (a menu that is freed tells only
// its form), and with it the item.
void TQtFormPeer::ChooseCommand(TMenuItem* item) {
    const TMenu* shown = menuBar_->Menu();
    Input([this, shown, item] {
        if (Form().Menu() == shown) item->InputClick();
    });
}

// An iconic window has no place or size of its own: what it reports then is the window
// manager's business.
bool TQtFormPeer::UserPlaces() const {
    return !WidgetSet().Mirroring() && TopLevel() && window_->isVisible() &&
           !window_->isMinimized();
}

// The window manager framing the window, or changing its frame, moves the frame around
// a window that stays put: the frame goes back to the model's corner. A window system
// that places windows later may still report the place that the window just left: that
// is no move of the user's.
void TQtFormPeer::UserMoved() {
    if (!UserPlaces()) return;
    const TPlacement now{window_->geometry().topLeft(), FrameMargins()};
    if (now.Client == left_.Client && WidgetSet().TickCount() - left_.At < PlacementWait) return;
    const bool reframed = now.Client == placed_.Client && now.Margins != placed_.Margins;
    placed_ = now;
    TCustomForm& form = Form();
    if (reframed) {
        PlaceWindow(window_->size());
        return;
    }
    const QPoint at = window_->frameGeometry().topLeft();
    if (at == QPoint(form.Left(), form.Top())) return;
    Input([&] { form.SetBounds(at.x(), at.y(), form.Width(), form.Height()); });
}

void TQtFormPeer::UserResized() {
    if (!UserPlaces()) return;
    const QSize client = window_->size() - QSize(0, MenuHeight()) - ScrollBarsSize();
    TCustomForm& form = Form();
    if (client == QSize(form.ClientWidth(), form.ClientHeight())) return;
    Input([&] {
        form.SetBounds(form.Left(), form.Top(), form.Width() - form.ClientWidth() + client.width(),
                       form.Height() - form.ClientHeight() + client.height());
    });
}

void TQtFormPeer::UserScrolled() {
    const int horz = horzBar_->value();
    const int vert = vertBar_->value();
    Input([this, horz, vert] { Form().ScrollTo(horz, vert); });
}

void TQtFormPeer::UserClosed() {
    if (WidgetSet().Mirroring()) return;
    Input([this] { Form().InputCloseBox(); });
}

void TQtFormPeer::UserChangedState() {
    if (WidgetSet().Mirroring() || !TopLevel()) return;
    const TWindowState state = FromWindowStates(window_->windowState());
    if (state == Form().WindowState()) return;
    Input([this, state] { Form().SetWindowState(state); });
}

// The window manager may activate a window that it restores without the window hearing
// of its new state: an active window is not minimized.
void TQtFormPeer::UserActivated() {
    if (WidgetSet().Mirroring() || !WidgetSet().TakeActivation(window_)) return;
    const bool restored = TopLevel() && window_->isActiveWindow();
    if (!Input([this, restored] {
            if (restored && Form().WindowState() == wsMinimized) Form().SetWindowState(wsNormal);
            if (Form().IsShowing() && !Form().Active()) Form().Activate();
        }))
        return;
    WidgetSet().PlaceNativeFocus();
}

void TQtWidgetSet::MenuChanged(const TMenu& menu, const TMenuItem* item) {
    for (TQtPeer* peer : peers_)
        if (auto* form = dynamic_cast<TQtFormPeer*>(peer)) form->MenuChanged(menu, item);
    if (popup_) popup_->Changed(menu, item);
}

}  // namespace vcl
