/*
 * Painting takes the bevel and the focus frame from the style, but places the glyph and caption
 * from one layout computed afresh from the button's current size, icon, font and text. Nothing is
 * cached, so a layout change only has to store its values and ask for a repaint.
 */
#include "qt_glyph_button.h"

#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace vcl {

namespace {

QRect ToQRect(const TRect& r) {
    return {r.Left, r.Top, r.Width(), r.Height()};
}

}  // namespace

void TQtGlyphButton::SetGlyphLayout(TButtonLayout layout, int margin, int spacing) {
    if (layout_ == layout && margin_ == margin && spacing_ == spacing) return;
    layout_ = layout;
    margin_ = margin;
    spacing_ = spacing;
    update();
}

TButtonGlyphPlaces TQtGlyphButton::Places() const {
    // Without an icon the glyph counts as 0 by 0, because iconSize() stays nonzero even then.
    const QSize glyph = icon().isNull() ? QSize(0, 0) : iconSize();
    // The mnemonic flag leaves the ampersand out of the width, so "&Open" measures as "Open"; the
    // painting below must use the same flag.
    const QSize caption =
        text().isEmpty() ? QSize(0, 0) : fontMetrics().size(Qt::TextShowMnemonic, text());
    return PlaceGlyphAndCaption(width(), height(), {glyph.width(), glyph.height()},
                                {caption.width(), caption.height()}, layout_, margin_, spacing_);
}

void TQtGlyphButton::paintEvent(QPaintEvent* /*event*/) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // Only the bevel is drawn here; CE_PushButton would add Qt's own label as well.
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    const TButtonGlyphPlaces places = Places();
    // A pressed button's face moves as the style moves it.
    const bool down = option.state & (QStyle::State_Sunken | QStyle::State_On);
    const QPoint shift =
        down ? QPoint(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                      style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this))
             : QPoint();
    if (!icon().isNull())
        icon().paint(&painter, ToQRect(places.Glyph).translated(shift), Qt::AlignCenter,
                     isEnabled() ? QIcon::Normal : QIcon::Disabled);
    painter.drawItemText(ToQRect(places.Caption).translated(shift),
                         Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(), text(),
                         QPalette::ButtonText);

    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        // This must follow initFrom, which sets the rectangle to the whole widget.
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace vcl
