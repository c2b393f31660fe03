// The view of a control that its peer paints from the model (grids, tree views): a
// scroll area whose viewport is the control's client area. The model keeps the layout
// and the scroll position, so Qt scrolls no contents of its own, and however often a
// repaint is asked for before Qt paints, the view is painted once.
#pragma once

#include <QAbstractScrollArea>
#include <QPainter>
#include <QPointer>

#include "qt_peer.h"
#include "vcl/controls.h"

namespace vcl {

template <class C>
class TQtModelView : public QAbstractScrollArea {
public:
    explicit TQtModelView(const C& control) : control_(&control) {}
    // The control goes before its view, which paints nothing of it from then on.
    void Forget() { control_ = nullptr; }

    // A view that is not shown is painted when it is.
    void RequestPaint() {
        if (paintRequested_) return;
        viewport()->update();
        paintRequested_ = viewport()->isVisible();
    }

protected:
    // The control, nil once it is forgotten.
    const C* Control() const { return control_; }
    virtual void Paint(const C& control, QPainter& painter) = 0;

private:
    void paintEvent(QPaintEvent*) final {
        paintRequested_ = false;
        if (control_ == nullptr) return;
        QPainter painter(viewport());
        Paint(*control_, painter);
    }
    void scrollContentsBy(int, int) final {}

    const C* control_;
    bool paintRequested_ = false;
};

// The peer of a control of class C shown in a view of class View, a TQtModelView<C>: the
// view's viewport is the client widget, and whatever the view shows of the model
// refreshes it. A derived peer connects the view's scroll bars and attaches the view.
template <class C, class View>
class TQtModelViewPeer : public TQtPeer {
public:
    TQtModelViewPeer(TQtWidgetSet& widgetSet, C& control)
        : TQtPeer(widgetSet, control), view_(new View(control)) {}
    ~TQtModelViewPeer() override {
        if (view_) view_->Forget();
    }

    QWidget* ClientWidget() const override { return view_->viewport(); }
    QPoint ClientOrigin() const override { return {}; }

protected:
    // The scroll bars as the model has them, and a repaint.
    virtual void Refresh() = 0;

    void MirrorBounds() override {
        TQtPeer::MirrorBounds();
        Refresh();
    }
    void MirrorColor() override {
        TQtPeer::MirrorColor();
        Refresh();
    }
    void MirrorSelection() override { Refresh(); }
    void MirrorContents() override { Refresh(); }
    QPalette::ColorRole BackgroundRole() const override { return QPalette::Base; }
    QPalette::ColorRole TextRole() const override { return QPalette::Text; }

    C& Model() const { return ControlAs<C>(); }

    QPointer<View> view_;
};

// The frame of a control with a single border: sunken, GetSystemMetrics(SM_CXEDGE) wide.
inline void MirrorFrame(QFrame& frame, TBorderStyle style) {
    const bool framed = style == TBorderStyle(bsSingle);
    frame.setFrameStyle(framed ? QFrame::Panel | QFrame::Sunken : QFrame::NoFrame);
    frame.setLineWidth(framed ? GetSystemMetrics(SM_CXEDGE) : 0);
}

}  // namespace vcl
