// Panels and bevels, drawn from the model, and the plain peers: a container for any
// other windowed control, a drawn area for any other control.
#include <qdrawutil.h>
#include <QPainter>
#include <QWidget>
#include <algorithm>

#include "qt_controls.h"
#include "qt_convert.h"
#include "vcl/extctrls.h"

namespace vcl {

namespace {

// A widget that its peer paints, as long as the peer is there.
class TQtPaintedWidget : public QWidget {
public:
    // The callback is only stored here and first runs when Qt sends a paint event.
    explicit TQtPaintedWidget(std::function<void(QPainter&)> paint) : paint_(std::move(paint)) {}
    // The callback holds a plain pointer to the peer, so it must be cleared before the peer goes.
    // After that a paint event draws nothing here.
    void Forget() { paint_ = nullptr; }

protected:
    void paintEvent(QPaintEvent*) override {
        if (!paint_) return;
        QPainter painter(this);
        paint_(painter);
    }

private:
    std::function<void(QPainter&)> paint_;
};

// A peer whose widget draws itself from the model. The widget and the peer end separately, so each
// side can lose the other: the QPointer turns null when the widget is deleted, and Forget cuts the
// callback when the peer goes.
class TQtPaintedPeer : public TQtPeer {
public:
    // Paint is pure virtual at this level, so nothing may paint until the derived constructor
    // runs. Storing the callback is all right, running it here would not be.
    TQtPaintedPeer(TQtWidgetSet& widgetSet, TControl& control)
        : TQtPeer(widgetSet, control),
          painted_(new TQtPaintedWidget([this](QPainter& painter) { Paint(painter); })) {}
    // The derived part is gone by now, so Paint can no longer be called, while the base destructor
    // still has the widget to deal with. Hence the callback is cut here.
    ~TQtPaintedPeer() override {
        if (painted_) painted_->Forget();
    }

protected:
    TQtPaintedWidget* PaintedWidget() const { return painted_; }
    virtual void Paint(QPainter& painter) = 0;
    // Every change may change the picture.
    void MirrorStyle() override { painted_->update(); }
    // update() only schedules a paint, so the several mirror calls of one MirrorAll cost one
    // repaint.
    void MirrorText() override { painted_->update(); }

private:
    QPointer<TQtPaintedWidget> painted_;
};

// Draws a bevel of `width` pixels around `area` and takes it off. Qt draws each pixel of
// a bevel's width as lines of its own, so a bevel wider than the area is drawn as wide as
// fills it.
void DrawBevel(QPainter& painter, QRect& area, TPanelBevel bevel, int width,
               const QPalette& palette) {
    if (bevel == bvNone) return;
    const int filling = (std::min(area.width(), area.height()) + 1) / 2;
    if (bevel != bvSpace && filling > 0)
        qDrawShadePanel(&painter, area, palette, bevel == bvLowered, std::min(width, filling));
    area.adjust(width, width, -width, -width);
}

// From the outside in: the single border, the outer bevel, the border width, the inner
// bevel; the caption in what is left.
class TQtPanelPeer : public TQtPaintedPeer {
public:
    TQtPanelPeer(TQtWidgetSet& widgetSet, TCustomPanel& panel) : TQtPaintedPeer(widgetSet, panel) {
        // Qt fills the widget with the palette's Window colour before Paint runs, which is why
        // Paint never clears the area itself.
        PaintedWidget()->setAutoFillBackground(true);
        // Attach mirrors through virtual methods, and those reach only as far as the class under
        // construction. It therefore belongs in this constructor and not in a base.
        Attach(PaintedWidget());
    }

protected:
    void Paint(QPainter& painter) override {
        const TCustomPanel& panel = ControlAs<TCustomPanel>();
        const QPalette& palette = PaintedWidget()->palette();
        QRect area = PaintedWidget()->rect();
        if (panel.BorderStyle() == TBorderStyle(bsSingle)) {
            qDrawWinPanel(&painter, area, palette, true);
            // The sunken Windows panel is two pixels thick, so two come off each side.
            area.adjust(2, 2, -2, -2);
        }
        // Each step shrinks the area for the next, so the order matters. A panel of 100 by 50
        // without the single border, with both bevels drawn, BevelWidth 1 and BorderWidth 3, loses
        // 1 + 3 + 1 on each side and leaves 90 by 40 for the caption.
        DrawBevel(painter, area, panel.BevelOuter(), panel.BevelWidth(), palette);
        area.adjust(panel.BorderWidth(), panel.BorderWidth(), -panel.BorderWidth(),
                    -panel.BorderWidth());
        DrawBevel(painter, area, panel.BevelInner(), panel.BevelWidth(), palette);
        // WindowText is the role into which MirrorColor puts the control's font colour.
        painter.setPen(palette.color(QPalette::WindowText));
        // Without Qt::TextShowMnemonic, drawText would print an ampersand as it stands, so the
        // caption goes through StripHotkey first.
        painter.drawText(area,
                         ToQtAlignment(panel.Alignment()) | Qt::AlignVCenter | Qt::TextSingleLine,
                         ToQString(StripHotkey(panel.Caption())));
    }
};

class TQtBevelPeer : public TQtPaintedPeer {
public:
    // The background is not filled here, so the parent shows through wherever the bevel draws
    // nothing.
    TQtBevelPeer(TQtWidgetSet& widgetSet, TBevel& bevel) : TQtPaintedPeer(widgetSet, bevel) {
        Attach(PaintedWidget());
    }

protected:
    void Paint(QPainter& painter) override {
        const TBevel& bevel = ControlAs<TBevel>();
        const QPalette& palette = PaintedWidget()->palette();
        const QRect area = PaintedWidget()->rect();
        const bool sunken = bevel.Style() == bsLowered;
        switch (bevel.Shape()) {
            case bsBox:
                qDrawShadePanel(&painter, area, palette, sunken, 1);
                break;
            case bsFrame:
                qDrawShadeRect(&painter, area, palette, sunken, 1, 0);
                break;
            case bsTopLine:
                qDrawShadeLine(&painter, area.topLeft(), area.topRight(), palette, sunken);
                break;
            case bsBottomLine:
                qDrawShadeLine(&painter, area.bottomLeft() - QPoint(0, 1), area.bottomRight(),
                               palette, sunken);
                break;
            case bsLeftLine:
                qDrawShadeLine(&painter, area.topLeft(), area.bottomLeft(), palette, sunken);
                break;
            case bsRightLine:
                qDrawShadeLine(&painter, area.topRight() - QPoint(1, 0), area.bottomRight(),
                               palette, sunken);
                break;
            case bsSpacer:
                break;
        }
    }
};

// An empty widget that adds no mirroring of its own; the base class does all the work.
class TQtContainerPeer : public TQtPeer {
public:
    TQtContainerPeer(TQtWidgetSet& widgetSet, TControl& control, bool filled)
        : TQtPeer(widgetSet, control) {
        auto* widget = new QWidget;
        widget->setAutoFillBackground(filled);
        Attach(widget);
    }
};

}  // namespace

std::unique_ptr<TQtPeer> MakePanelPeer(TQtWidgetSet& widgetSet, TCustomPanel& panel) {
    return std::make_unique<TQtPanelPeer>(widgetSet, panel);
}

std::unique_ptr<TQtPeer> MakeBevelPeer(TQtWidgetSet& widgetSet, TBevel& bevel) {
    return std::make_unique<TQtBevelPeer>(widgetSet, bevel);
}

// A windowed control fills its own background with its colour.
std::unique_ptr<TQtPeer> MakeContainerPeer(TQtWidgetSet& widgetSet, TWinControl& control) {
    return std::make_unique<TQtContainerPeer>(widgetSet, control, true);
}

// This one stays unfilled, so the parent's background shows behind it.
std::unique_ptr<TQtPeer> MakeDrawnPeer(TQtWidgetSet& widgetSet, TControl& control) {
    return std::make_unique<TQtContainerPeer>(widgetSet, control, false);
}

}  // namespace vcl
