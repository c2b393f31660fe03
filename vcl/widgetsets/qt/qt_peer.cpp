/*
 * Carries changes and input between a model control and the Qt widget that shows it. Changed picks
 * the Mirror method for the part that changed, and MirrorAll, run by Attach and after a delivered
 * press or release, brings everything over. Native events go the other way: an event filter on the
 * widget and its parts hands them to NativeEvent, which turns them into input for the control or
 * its form. While a mirror scope is open, input events are not passed on to the model. Input may
 * destroy the peer, so code that delivers it tests a weak pointer before touching members again.
 */
#include "qt_peer.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QShortcutEvent>
#include <QWidget>

#include "qt_child_hosts.h"
#include "qt_convert.h"
#include "qt_widgetset.h"
#include "vcl/forms.h"

namespace vcl {

namespace {

// Hands the events of a widget and its parts to the peer, until the peer goes.
class TQtEventFilter : public QObject {
public:
    // The class has no Q_OBJECT, so findChild cannot look it up by type; FilterOf finds this name
    // and confirms the type with dynamic_cast.
    static constexpr char Name[] = "vcl-peer-events";

    // The parent is the watched widget, which therefore owns the filter. The filter can outlive
    // the peer, so the peer must call Forget before it goes.
    TQtEventFilter(TQtPeer& peer, QObject* parent) : QObject(parent), peer_(&peer) {
        setObjectName(QLatin1StringView(Name));
    }
    void Forget() { peer_ = nullptr; }

    bool eventFilter(QObject* watched, QEvent* event) override {
        // False lets the event go on to the widget, so a widget whose peer is gone handles its
        // events by itself.
        if (peer_ == nullptr || !watched->isWidgetType()) return false;
        return peer_->NativeEvent(static_cast<QWidget*>(watched), event);
    }

private:
    TQtPeer* peer_;
};

// The filter of a peer's own widget; nil for a part of a widget.
TQtEventFilter* FilterOf(const QWidget* widget) {
    if (widget == nullptr) return nullptr;
    // Direct children only: a deeper search would find the filter of another peer's widget nested
    // in this one.
    QObject* filter = widget->findChild<QObject*>(QLatin1StringView(TQtEventFilter::Name),
                                                  Qt::FindDirectChildrenOnly);
    return dynamic_cast<TQtEventFilter*>(filter);
}

}  // namespace

TQtPeer::TQtPeer(TQtWidgetSet& widgetSet, TControl& control)
    : widgetSet_(&widgetSet), control_(control), context_(std::make_unique<QObject>()) {
    // There is no widget until Attach; until then Changed and MirrorAll return at once.
    widgetSet.Register(this);
}

TQtPeer::~TQtPeer() {
    // What the widget does while it goes (a closing pop-up, say) finds the peer gone.
    alive_.reset();
    // After Orphan the widget is already deleted and there is no widget set left to tell.
    if (widgetSet_ == nullptr) return;
    widgetSet_->Unregister(this);
    if (TQtWidgetSet::Exiting()) return;
    // The filter forgets the peer first, so no event that dropping the widget sets off reaches a
    // peer half destroyed.
    if (TQtEventFilter* filter = FilterOf(widget_)) filter->Forget();
    widgetSet_->DropWidget(widget_);
}

// Deletes the widget at once and cuts the tie to the widget set, which makes the later destructor
// stop early. The filter forgets first because deleting a widget can still send events.
void TQtPeer::Orphan() {
    if (TQtEventFilter* filter = FilterOf(widget_)) filter->Forget();
    delete widget_;
    widgetSet_ = nullptr;
}

TQtPeer* TQtPeer::Of(const TControl* control) {
    // Nil for no control, for a control without a peer and for a peer that is not a TQtPeer.
    return control ? dynamic_cast<TQtPeer*>(control->Peer()) : nullptr;
}

void TQtPeer::Attach(QWidget* widget) {
    widget_ = widget;
    if (TQtPeer* parent = Of(control_.Parent()))
        widget->setParent(HostForChild(parent->ClientWidget()));
    // Must come before ListenToParts, which looks this filter up on the widget to install it on
    // the parts.
    new TQtEventFilter(*this, widget);
    ListenToParts();
    MirrorAll();
}

void TQtPeer::ListenToParts() {
    // Reaches only the parts that exist now, so parts made later need another call. Repeating it
    // is harmless: Qt keeps a filter installed once per object.
    ListenTo(widget_, FilterOf(widget_));
}

// The model moves the focus, so no part takes Qt's focus by a click or by Tab. Scroll
// bars, menu bars and pop-ups stay Qt's own; the widgets of other peers listen for
// themselves.
void TQtPeer::ListenTo(QWidget* part, QObject* filter) {
    part->setFocusPolicy(Qt::NoFocus);
    part->setAcceptDrops(false);
    // Without tracking, Qt reports moves only while a button is held, and the model would miss
    // plain hovering.
    part->setMouseTracking(true);
    part->installEventFilter(filter);
    for (QObject* child : part->children()) {
        auto* widget = qobject_cast<QWidget*>(child);
        // A child with a filter of its own belongs to another peer. A skipped child is not
        // descended into either, so its parts stay out of this peer's filter too.
        if (widget == nullptr || widget->isWindow() || FilterOf(widget) != nullptr ||
            qobject_cast<QScrollBar*>(widget) != nullptr ||
            qobject_cast<QMenuBar*>(widget) != nullptr)
            continue;
        ListenTo(widget, filter);
    }
}

void TQtPeer::Changed(TChange change) {
    if (!widget_) return;
    // The setters below can make Qt send events at once, a focus change for instance; NativeEvent
    // sees the open scope and does not report them as the user's input.
    TQtWidgetSet::TMirrorScope mirroring(*widgetSet_);
    switch (change) {
        case TChange::Bounds:
            MirrorBounds();
            break;
        case TChange::Visible:
        case TChange::Enabled: {
            // Qt moves its focus off a widget that goes; the model says where.
            const bool hadFocus = widget_->isAncestorOf(QApplication::focusWidget()) ||
                                  widget_ == QApplication::focusWidget();
            if (change == TChange::Visible)
                MirrorVisible();
            else
                MirrorEnabled();
            // The model moves its focus off the control after telling the peer.
            if (hadFocus) widgetSet_->PlaceNativeFocusLater();
            break;
        }
        case TChange::Text:
            MirrorText();
            break;
        case TChange::Color:
            MirrorColor();
            break;
        case TChange::Font:
            MirrorFont();
            break;
        case TChange::Items:
            MirrorItems();
            break;
        case TChange::Selection:
            MirrorSelection();
            break;
        case TChange::Style:
            MirrorStyle();
            // A new style, such as a border, can shift the client origin from which the children's
            // bounds are counted.
            PlaceChildren();
            break;
        case TChange::Focus:
            widgetSet_->PlaceNativeFocus();
            MirrorContents();  // a focus the control draws itself
            break;
        case TChange::Order:
            RestackSiblings();
            break;
        case TChange::State:
            MirrorState();
            break;
        case TChange::Cursor:
            if (control_.Cursor() == crDefault)
                widget_->unsetCursor();
            else
                widget_->setCursor(ToCursorShape(control_.Cursor()));
            break;
        case TChange::Hint:
            MirrorHint();
            break;
        case TChange::Contents:
            MirrorContents();
            break;
        case TChange::Outline:
            MirrorOutline();
            break;
    }
}

// Order matters: items come before the selection, whose index needs them, and bounds before
// visibility, so that the widget appears in its place. Changed opens a second mirror scope inside
// this one, so scopes must nest.
void TQtPeer::MirrorAll() {
    if (!widget_) return;
    TQtWidgetSet::TMirrorScope mirroring(*widgetSet_);
    MirrorStyle();
    MirrorFont();
    MirrorColor();
    MirrorItems();
    MirrorText();
    MirrorSelection();
    MirrorState();
    MirrorBounds();
    MirrorEnabled();
    MirrorVisible();
    MirrorHint();
    Changed(TChange::Cursor);
}

void TQtPeer::MirrorHint() {
    widget_->setToolTip(control_.ShowHint() ? ToQString(GetShortHint(control_.Hint())) : QString());
}

// Where the model's client area starts within the control. With the parent's client corner at
// (100, 100) on screen and the control at (10, 20), outer is (110, 120); a client corner at (112,
// 122) then gives (2, 2). Without a parent, Left and Top already are screen coordinates.
QPoint TQtPeer::ClientOrigin() const {
    const TPoint client = control_.ClientToScreen({});
    const TPoint corner{control_.Left(), control_.Top()};
    const TPoint outer = control_.Parent() ? control_.Parent()->ClientToScreen(corner) : corner;
    return {client.X - outer.X, client.Y - outer.Y};
}

// A widget is no larger than a form's window may be: no more of it could show, and Qt's
// styles keep pictures as large as the widgets they paint.
void TQtPeer::MirrorBounds() {
    const TQtPeer* parent = Of(control_.Parent());
    // A control whose parent has no peer, such as a form, is not placed here.
    if (parent == nullptr) return;
    const QPoint origin = parent->ClientOrigin();
    const QSize largest(widgetSet_->ScreenWidth() * MaxScreensPerForm,
                        widgetSet_->ScreenHeight() * MaxScreensPerForm);
    // Left and Top count from the parent's client area, the widget from the parent's client
    // widget: with an origin of (2, 2), a Left of 10 becomes x = 12. Width and height are capped
    // separately.
    const QRect bounds(QPoint(origin.x() + control_.Left(), origin.y() + control_.Top()),
                       QSize(control_.Width(), control_.Height()).boundedTo(largest));
    if (widget_->geometry() == bounds) return;
    widget_->setGeometry(bounds);
    ChildPlaced(widget_);
}

void TQtPeer::PlaceChildren() const {
    auto* container = dynamic_cast<TWinControl*>(&control_);
    if (container == nullptr) return;
    for (int i = 0; i < container->ControlCount(); ++i)
        if (TQtPeer* child = Of(container->Controls(i)); child && child->widget_)
            child->MirrorBounds();
}

void TQtPeer::RestackSiblings() const {
    TWinControl* parent = control_.Parent();
    if (parent == nullptr) return;
    // raise() only puts a widget on top, so raising every sibling in the model's order rebuilds
    // the whole stack, the last control uppermost.
    for (int i = 0; i < parent->ControlCount(); ++i)
        if (TQtPeer* sibling = Of(parent->Controls(i)); sibling && sibling->widget_)
            sibling->widget_->raise();
}

void TQtPeer::MirrorVisible() {
    // isVisible() would be false for everything under a hidden parent, so a control turned
    // invisible there would pass for hidden already and appear with its parent. isVisibleTo leaves
    // the parent's own state out.
    if (widget_->isVisibleTo(widget_->parentWidget()) == control_.Visible()) return;
    widget_->setVisible(control_.Visible());
    ChildPlaced(widget_);
}

void TQtPeer::MirrorEnabled() {
    if (widget_->isEnabled() != control_.Enabled()) widget_->setEnabled(control_.Enabled());
}

// Colour and font belong to the client area (a form's, say, below its menu bar).
void TQtPeer::MirrorColor() {
    QWidget* client = ClientWidget();
    QPalette palette = client->palette();
    palette.setColor(BackgroundRole(), ToQColor(control_.Color()));
    palette.setColor(TextRole(), ToQColor(control_.Font()->Color()));
    // Even an equal palette is set when the client has none of its own; it would otherwise keep
    // inheriting, and change with its parent's colours.
    if (palette != client->palette() || !client->testAttribute(Qt::WA_SetPalette))
        client->setPalette(palette);
}

void TQtPeer::MirrorFont() {
    QWidget* client = ClientWidget();
    const QFont font = ToQFont(*control_.Font());
    if (client->font() != font) client->setFont(font);
    // The font's colour is the text's.
    MirrorColor();
}

void TQtPeer::MirrorContents() {
    widget_->update();
}

// True keeps the event from the widget, false lets Qt handle it. Mouse and key events that arrive
// while mirroring are swallowed without reaching the model.
bool TQtPeer::NativeEvent(QWidget* receiver, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseMove:
            return widgetSet_->Mirroring() ||
                   MouseEvent(receiver, static_cast<QMouseEvent*>(event));
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
            return widgetSet_->Mirroring() || KeyEvent(static_cast<QKeyEvent*>(event));
        case QEvent::InputMethod:
            // Only committed text goes to the form, not the text still being composed.
            if (!widgetSet_->Mirroring())
                if (TCustomForm* form = GetParentForm(&control_))
                    widgetSet_->TextInput(*form,
                                          static_cast<QInputMethodEvent*>(event)->commitString());
            return true;
        case QEvent::FocusIn:
            // The widget draws its focus all the same.
            if (!widgetSet_->Mirroring()) FocusIn();
            return false;
        case QEvent::Wheel:
            return !ScrollsByWheel();
        case QEvent::ContextMenu:
            // Qt's own menus (cut and paste) would edit behind the model's back.
            return true;
        case QEvent::Shortcut:
            // Qt's accelerator for a caption's "&": the model's keys decide what it does.
            if (!widgetSet_->Mirroring()) ShortcutEvent(*static_cast<QShortcutEvent*>(event));
            return true;
        default:
            return false;
    }
}

// Goes through global coordinates because the receiver may be any part of the widget. Taking off
// ClientOrigin undoes the shift MirrorBounds gives children: with an origin of (2, 2), a press at
// (12, 7) of the client widget is (10, 5) to the model.
TPoint TQtPeer::ToClient(const QWidget* receiver, QPointF position) const {
    const QPoint global = receiver->mapToGlobal(position.toPoint());
    const QPoint local = ClientWidget()->mapFromGlobal(global) - ClientOrigin();
    return {local.x(), local.y()};
}

bool TQtPeer::MouseEvent(QWidget* receiver, QMouseEvent* event) {
    // The result is dropped because nothing here touches the peer afterwards, even if the input
    // destroyed it.
    ForwardMouse(receiver, event);
    return true;
}

// False means that the input destroyed the peer, and the caller must not touch it again. A press
// or release of a button the model does not know is ignored and gives true.
bool TQtPeer::ForwardMouse(const QWidget* receiver, const QMouseEvent* event) {
    const TPoint at = ToClient(receiver, event->position());
    TShiftState shift = ToShiftState(event->modifiers(), event->buttons());
    const std::optional<TMouseButton> button = ToMouseButton(event->button());
    switch (event->type()) {
        case QEvent::MouseButtonDblClick:
            shift.Include(ssDouble);
            [[fallthrough]];
        case QEvent::MouseButtonPress:
            return !button || Input([&] { control_.InputMouseDown(*button, shift, at.X, at.Y); });
        case QEvent::MouseButtonRelease:
            return !button || Input([&] { control_.InputMouseUp(*button, shift, at.X, at.Y); });
        default:
            // A move does not mirror the whole control afterwards, unlike a press or release,
            // since moves come in quick succession.
            return Input([&] { control_.InputMouseMove(shift, at.X, at.Y); }, false);
    }
}

bool TQtPeer::KeyEvent(QKeyEvent* event) {
    // The key goes to the form that holds the control, not to this control, even if Qt's focus is
    // here; without a form it is swallowed.
    if (TCustomForm* form = GetParentForm(&control_)) widgetSet_->KeyInput(*form, *event);
    return true;
}

void TQtPeer::ShortcutEvent(const QShortcutEvent& event) {
    TCustomForm* form = GetParentForm(&control_);
    if (form == nullptr || event.key().isEmpty()) return;
    // Only the first combination of the sequence counts: Alt+F becomes a press and a release of F
    // with Alt held.
    const QKeyCombination keys = event.key()[0];
    const QKeyEvent press(QEvent::KeyPress, keys.key(), keys.keyboardModifiers());
    const QKeyEvent release(QEvent::KeyRelease, keys.key(), keys.keyboardModifiers());
    const std::weak_ptr<bool> alive = Alive();
    widgetSet_->KeyInput(*form, press);
    // Handling the press may have destroyed this peer, and widgetSet_ with it.
    if (!alive.expired()) widgetSet_->KeyInput(*form, release);
}

void TQtPeer::FocusIn() {
    auto* windowed = dynamic_cast<TWinControl*>(&control_);
    // Already in step with the model, as when the model itself placed the focus here.
    if (windowed && windowed->Focused()) return;
    const std::weak_ptr<bool> alive = Alive();
    widgetSet_->Deliver([&] {
        TCustomForm* form = GetParentForm(&control_);
        if (form == nullptr || !form->IsShowing()) return;
        if (!form->Active()) form->Activate();
        // Asked again because activating the form may have moved the focus. A form's own widget,
        // or a control that has no window, only activates the form.
        if (windowed && windowed != form && windowed->CanFocus() && !windowed->Focused())
            form->FocusControl(windowed);
    });
    // Qt's focus goes where the model's ended up, which is elsewhere if the control could not take
    // it.
    if (!alive.expired()) widgetSet_->PlaceNativeFocus();
}

// Callers' lambdas capture locals by reference, so Deliver has to run them before it returns.
// MirrorAll then brings the widget back in line with whatever the handlers left in the model; the
// result tells whether the peer survived.
bool TQtPeer::Input(const std::function<void()>& input, bool mirrorAfter) {
    const std::weak_ptr<bool> alive = Alive();
    widgetSet_->Deliver(input);
    if (alive.expired()) return false;
    if (mirrorAfter) MirrorAll();
    return true;
}

}  // namespace vcl
