// The base of every Qt peer: one native widget per control, kept like the model.
//
// A peer mirrors the model into its widget (under signal blockers, while the widget set
// drops the native events that this causes) and turns the native input of the widget
// and its parts into the model's Input* operations. The model owns all state: input
// events are used up here rather than left to the widget, and after each one the peer
// mirrors the control again, so that what the widget did on its own is undone.
#pragma once

#include <QPalette>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "vcl/controls.h"

class QEvent;
class QKeyEvent;
class QMouseEvent;
class QShortcutEvent;
class QObject;

namespace vcl {

class TQtWidgetSet;

class TQtPeer : public TWidgetPeer {
public:
    TQtPeer(TQtWidgetSet& widgetSet, TControl& control);
    ~TQtPeer() override;
    TQtPeer(const TQtPeer&) = delete;
    TQtPeer& operator=(const TQtPeer&) = delete;

    void Changed(TChange change) override;

    TControl& Control() const { return control_; }
    // The control's own widget: for a form, its window.
    QWidget* Widget() const { return widget_; }
    // Where the widgets of the children go.
    virtual QWidget* ClientWidget() const { return widget_; }
    // Where the model's client area starts in ClientWidget.
    virtual QPoint ClientOrigin() const;
    // The widget that takes the keyboard focus for the control.
    virtual QWidget* FocusWidget() const { return widget_; }

    // Makes the whole widget match the model.
    void MirrorAll();
    // A native event of the widget or one of its parts; true when it is used up.
    bool NativeEvent(QWidget* receiver, QEvent* event);
    // The widget set goes before the control: the widget goes now, while Qt is there.
    void Orphan();
    // The widget set goes at exit: the widget stays, for Qt to keep.
    void Abandon() { widgetSet_ = nullptr; }

    // The peer of a control, nil when it has none or another back end's.
    static TQtPeer* Of(const TControl* control);

protected:
    // Takes `widget` as the control's own: puts it into the parent's client widget,
    // listens to it and its parts and mirrors the model into it. Each subclass's
    // constructor calls it once, with the widget it made.
    void Attach(QWidget* widget);
    // Listens to the native parts of the widget made since Attach.
    void ListenToParts();

    template <class C>
    C& ControlAs() const {
        return static_cast<C&>(control_);
    }
    TQtWidgetSet& WidgetSet() const { return *widgetSet_; }
    // The receiver for the signals the peer connects to: they end with the peer.
    QObject* Context() const { return context_.get(); }
    // Expires when the peer goes.
    std::weak_ptr<bool> Alive() const { return alive_; }

    virtual void MirrorBounds();
    virtual void MirrorVisible();
    virtual void MirrorEnabled();
    virtual void MirrorColor();
    virtual void MirrorFont();
    virtual void MirrorText() {}
    virtual void MirrorItems() {}
    virtual void MirrorSelection() {}
    virtual void MirrorStyle() {}
    virtual void MirrorState() {}
    virtual void MirrorContents();
    virtual void MirrorOutline() {}
    // The short part of the hint as the tool tip, while the control shows hints.
    void MirrorHint();
    // The palette role the control's Color paints, and the one its font colour does.
    virtual QPalette::ColorRole BackgroundRole() const { return QPalette::Window; }
    virtual QPalette::ColorRole TextRole() const { return QPalette::WindowText; }

    // Native input. The defaults feed the mouse to the control and the keys to the
    // focused control of the form, and use the events up.
    virtual bool MouseEvent(QWidget* receiver, QMouseEvent* event);
    // Feeds a mouse event to the control; false when the control went meanwhile.
    bool ForwardMouse(const QWidget* receiver, const QMouseEvent* event);
    virtual bool KeyEvent(QKeyEvent* event);
    // Qt's shortcut for a "&" of a caption: the keys go to the form as typed.
    void ShortcutEvent(const QShortcutEvent& event);
    // Qt moved its focus here: the model is asked to follow, and Qt's focus goes where
    // the model's is then.
    virtual void FocusIn();
    // The mouse wheel scrolls the widget the way Qt does (the peer follows the scroll
    // into the model); false for a widget whose wheel would change a choice.
    virtual bool ScrollsByWheel() const { return true; }

    // The model's client coordinates of a point of `receiver`.
    TPoint ToClient(const QWidget* receiver, QPointF position) const;
    // Runs native input into the model, then (unless the input cannot have changed the
    // widget on its own) mirrors the control again; false when the control went meanwhile.
    bool Input(const std::function<void()>& input, bool mirrorAfter = true);
    // The peers of the children get their places again (the client origin moved).
    void PlaceChildren() const;

private:
    static void ListenTo(QWidget* part, QObject* filter);
    void RestackSiblings() const;

    TQtWidgetSet* widgetSet_;  // nil once the widget set is gone
    TControl& control_;
    QPointer<QWidget> widget_;
    std::unique_ptr<QObject> context_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Makes the peer of the control's kind (qt_peer_kinds.h): that of the nearest family of
// its class that the back end knows, a plain container or a plain drawn area for others.
std::unique_ptr<TQtPeer> MakeQtPeer(TQtWidgetSet& widgetSet, TControl& control);

}  // namespace vcl
