/*
 * A child widget of the client area takes its place and colour from the model's outline and paints
 * only a border, leaving the inside unpainted.
 */
#include "qt_outline.h"

#include <QPainter>

#include "qt_convert.h"

namespace vcl {

namespace {

constexpr int FrameWidth = 2;

}  // namespace

TQtOutline::TQtOutline(QWidget* client) : QWidget(client) {
    setObjectName(ObjectName);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
}

void TQtOutline::Mirror(const std::optional<TFormOutline>& outline) {
    if (!outline) {
        hide();
        return;
    }
    const TRect& bounds = outline->Bounds;
    color_ = ToQColor(outline->Color);
    setGeometry(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
    show();
    raise();
    update();
}

void TQtOutline::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QPen pen(color_, FrameWidth);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    // The pen is centred on the rectangle's edge, so half its width would fall outside the widget.
    // With a width of 2 the inset is 1, and a 100 by 50 widget draws a 98 by 48 rectangle.
    const qreal inset = FrameWidth / 2.0;
    painter.drawRect(QRectF(rect()).adjusted(inset, inset, -inset, -inset));
}

}  // namespace vcl
