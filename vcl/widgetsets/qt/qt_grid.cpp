// Grids: a scroll area whose view the peer paints from the model's layout. The view is
// the model's client area, so CellRect and MouseToCell are exact on it; the scroll bars
// show TopRow and LeftCol, and moving them scrolls the model.
#include <qdrawutil.h>
#include <QAbstractScrollArea>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "qt_controls.h"
#include "qt_convert.h"
#include "qt_model_view.h"
#include "vcl/grids.h"

namespace vcl {

namespace {

bool InSelection(const TGridRect& selection, int col, int row) {
    return col >= selection.Left && col <= selection.Right && row >= selection.Top &&
           row <= selection.Bottom;
}

QRect ToQRect(const TRect& rect) {
    return {rect.Left, rect.Top, rect.Width(), rect.Height()};
}

// Where a cell's text goes: inside the cell, two pixels from its sides.
QRect TextPlace(const QRect& cell) { return cell.adjusted(2, 0, -2, 0); }

// A string grid's cell whose text is cut at the cell's edge.
struct TCutCell {
    QString Text;  // the whole of it
    QRect Cell;
};

// The cut cell at a point; none over a cell whose text fits, or outside the cells.
std::optional<TCutCell> CutCellAt(const TCustomGrid& grid, QPoint at) {
    const auto* strings = dynamic_cast<const TStringGrid*>(&grid);
    if (strings == nullptr || !grid.DefaultDrawing()) return std::nullopt;
    const TGridCoord coord = grid.MouseCoord(at.x(), at.y());
    if (coord.X < 0 || coord.Y < 0) return std::nullopt;
    const QString text = ToQString(strings->Cells(coord.X, coord.Y));
    const QRect cell = ToQRect(grid.CellRect(coord.X, coord.Y));
    const QFontMetrics metrics(ToQFont(*grid.Font()));
    if (metrics.horizontalAdvance(text) <= TextPlace(cell).width()) return std::nullopt;
    return TCutCell{text, cell};
}

// Paints every shown cell where CellRect puts it, with the grid lines after it.
class TGridPainter {
public:
    TGridPainter(const TCustomGrid& grid, QWidget& view, QPainter& painter)
        : grid_(grid),
          view_(view),
          painter_(painter),
          strings_(dynamic_cast<const TStringGrid*>(&grid)),
          options_(grid.Options()),
          selection_(grid.Selection()),
          focused_(grid.Focused()) {}

    void Paint() {
        // Lines reach any size; what is drawn of them stays near the view, so that Qt's
        // rectangles hold their ends. A cell shown whole is drawn as it is.
        const QRect view = view_.rect();
        reach_ = view.adjusted(-view.width(), -view.height(), view.width(), view.height());
        painter_.fillRect(view, ToQColor(grid_.Color()));
        painter_.setFont(ToQFont(*grid_.Font()));
        const std::vector<int> cols = grid_.ColAxis().Shown(grid_.ClientWidth());
        for (int row : grid_.RowAxis().Shown(grid_.ClientHeight()))
            for (int col : cols) PaintCell(col, row);
    }

private:
    // The part of a rectangle from (left, top), `width` by `height`, within reach.
    QRect WithinReach(int64_t left, int64_t top, int64_t width, int64_t height) const {
        const auto clamp = [](int64_t value, int low, int high) {
            return static_cast<int>(std::clamp<int64_t>(value, low, int64_t{high} + 1));
        };
        const int x1 = clamp(left, reach_.left(), reach_.right());
        const int y1 = clamp(top, reach_.top(), reach_.bottom());
        const int x2 = clamp(left + width, reach_.left(), reach_.right());
        const int y2 = clamp(top + height, reach_.top(), reach_.bottom());
        return {x1, y1, x2 - x1, y2 - y1};
    }

    void PaintCell(int col, int row) {
        const TRect rect = grid_.CellRect(col, row);
        const QRect cell = WithinReach(rect.Left, rect.Top, int64_t{rect.Right} - rect.Left,
                                       int64_t{rect.Bottom} - rect.Top);
        const bool fixed = col < grid_.FixedCols() || row < grid_.FixedRows();
        const bool focused = col == grid_.Col() && row == grid_.Row() && focused_;
        // The focused cell shows as selected only when the options ask for it; it has
        // its focus rectangle instead.
        const bool selected =
            !fixed && InSelection(selection_, col, row) &&
            (!focused || options_.Contains(goDrawFocusSelected) || options_.Contains(goRowSelect));
        painter_.fillRect(cell, ToQColor(fixed      ? grid_.FixedColor()
                                         : selected ? clHighlight
                                                    : grid_.Color()));
        if (fixed) qDrawShadePanel(&painter_, cell, view_.palette(), false, 1);
        // The grid has no event yet for a program to draw its cells, so without default
        // drawing they stay blank but for their background, frame and lines.
        if (strings_ && grid_.DefaultDrawing()) {
            painter_.setPen(ToQColor(selected ? clHighlightText : grid_.Font()->Color()));
            painter_.drawText(TextPlace(cell),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                              ToQString(strings_->Cells(col, row)));
        }
        if (focused && !fixed && !options_.Contains(goRowSelect)) PaintFocus(cell, selected);
        PaintLines(cell, fixed);
    }

    // A dotted frame just inside the cell, whatever the style draws for focus (which
    // may be nothing after a click).
    void PaintFocus(const QRect& cell, bool selected) {
        painter_.save();
        painter_.setPen(QPen(ToQColor(selected ? clHighlightText : grid_.Font()->Color()), 1,
                             Qt::DotLine));
        painter_.setBrush(Qt::NoBrush);
        painter_.drawRect(cell.adjusted(0, 0, -1, -1));
        painter_.restore();
    }

    // The grid lines to the right of the cell and below it.
    void PaintLines(const QRect& cell, bool fixed) {
        const int64_t width = grid_.GridLineWidth();
        if (width <= 0) return;
        const QColor color = view_.palette().color(fixed ? QPalette::Shadow : QPalette::Mid);
        if (options_.Contains(fixed ? goFixedVertLine : goVertLine))
            painter_.fillRect(
                WithinReach(int64_t{cell.right()} + 1, cell.top(), width, cell.height() + width),
                color);
        if (options_.Contains(fixed ? goFixedHorzLine : goHorzLine))
            painter_.fillRect(
                WithinReach(cell.left(), int64_t{cell.bottom()} + 1, cell.width() + width, width),
                color);
    }

    const TCustomGrid& grid_;
    QWidget& view_;
    QPainter& painter_;
    const TStringGrid* strings_;
    const TGridOptions options_;
    const TGridRect selection_;
    const bool focused_;
    QRect reach_;
};

class TQtGridView : public TQtModelView<TCustomGrid> {
public:
    using TQtModelView::TQtModelView;

protected:
    void Paint(const TCustomGrid& grid, QPainter& painter) override {
        TGridPainter(grid, *viewport(), painter).Paint();
    }
    // Over a cell whose text is cut, the tool tip shows the whole text.
    bool viewportEvent(QEvent* event) override {
        if (Control() == nullptr || event->type() != QEvent::ToolTip)
            return QAbstractScrollArea::viewportEvent(event);
        const auto* help = static_cast<QHelpEvent*>(event);
        const std::optional<TCutCell> cut = CutCellAt(*Control(), help->pos());
        if (!cut) {
            QToolTip::hideText();
            return QAbstractScrollArea::viewportEvent(event);
        }
        QToolTip::showText(help->globalPos(), cut->Text, viewport(), cut->Cell);
        return true;
    }
};

class TQtGridPeer : public TQtModelViewPeer<TCustomGrid, TQtGridView> {
public:
    TQtGridPeer(TQtWidgetSet& widgetSet, TCustomGrid& grid) : TQtModelViewPeer(widgetSet, grid) {
        QObject::connect(view_->verticalScrollBar(), &QScrollBar::valueChanged, Context(),
                         [this](int row) { Input([&] { Grid().SetTopRow(row); }); });
        QObject::connect(view_->horizontalScrollBar(), &QScrollBar::valueChanged, Context(),
                         [this](int col) { Input([&] { Grid().SetLeftCol(col); }); });
        Attach(view_);
    }

protected:
    void MirrorStyle() override {
        MirrorFrame(*view_, Grid().BorderStyle());
        // Without thumb tracking the model scrolls once the thumb is let go.
        const bool tracking = Grid().Options().Contains(goThumbTracking);
        view_->verticalScrollBar()->setTracking(tracking);
        view_->horizontalScrollBar()->setTracking(tracking);
        Refresh();
    }

    // A column edge in the header shows the sizing cursor where the model would size.
    bool MouseEvent(QWidget* receiver, QMouseEvent* event) override {
        const TPoint at = ToClient(receiver, event->position());
        if (!ForwardMouse(receiver, event)) return true;
        if (event->type() == QEvent::MouseMove && event->buttons() == Qt::NoButton) {
            if (Grid().SizesColumnAt(at.X, at.Y))
                view_->viewport()->setCursor(Qt::SplitHCursor);
            else if (Grid().Cursor() == crDefault)
                view_->viewport()->unsetCursor();
            else
                view_->viewport()->setCursor(ToCursorShape(Grid().Cursor()));
        }
        return true;
    }

private:
    TCustomGrid& Grid() const { return Model(); }

    // Scroll bars as the model has them, and the cells painted again. Qt lays the view
    // out again for every scroll bar policy it is given and works on every range and
    // repaint request, so each reaches Qt only when it changes; and the scroll bars are
    // worked out only when the layout they come from changed, which a cell write does not.
    void Refresh() override {
        const TCustomGrid& grid = Grid();
        if (!mirroredLayout_ || !mirroredLayout_->IsOf(grid)) {
            MirrorScrollBars(grid.ScrollBarLayout());
            mirroredLayout_ = TLayout::Of(grid);
        }
        SetScrollValue(*view_->verticalScrollBar(), grid.TopRow());
        SetScrollValue(*view_->horizontalScrollBar(), grid.LeftCol());
        view_->RequestPaint();
    }

    // What the model's scroll bars come from.
    struct TLayout {
        TGridAxis Cols;
        TGridAxis Rows;
        int Width;
        int Height;
        TScrollStyle ScrollBars;
        TBorderStyle Border;

        static TLayout Of(const TCustomGrid& grid) {
            return {grid.ColAxis(), grid.RowAxis(),    grid.Width(),
                    grid.Height(),  grid.ScrollBars(), grid.BorderStyle()};
        }
        bool IsOf(const TCustomGrid& grid) const {
            return Width == grid.Width() && Height == grid.Height() &&
                   ScrollBars == grid.ScrollBars() && Border == grid.BorderStyle() &&
                   Cols == grid.ColAxis() && Rows == grid.RowAxis();
        }
    };

    static void SetScrollValue(QScrollBar& bar, int value) {
        const QSignalBlocker blocker(bar);
        bar.setValue(value);
    }

    void MirrorScrollBars(const TGridScrollBars& bars) {
        MirrorScrollBar(*view_->verticalScrollBar(), bars.Vertical,
                        mirroredBars_ ? &mirroredBars_->Vertical : nullptr,
                        &QAbstractScrollArea::setVerticalScrollBarPolicy);
        MirrorScrollBar(*view_->horizontalScrollBar(), bars.Horizontal,
                        mirroredBars_ ? &mirroredBars_->Horizontal : nullptr,
                        &QAbstractScrollArea::setHorizontalScrollBarPolicy);
        mirroredBars_ = bars;
    }

    // `mirrored` is what the bar was given last, nil for nothing yet.
    void MirrorScrollBar(QScrollBar& bar, const TGridScrollBar& wanted,
                         const TGridScrollBar* mirrored,
                         void (QAbstractScrollArea::*setPolicy)(Qt::ScrollBarPolicy)) {
        const QSignalBlocker blocker(bar);
        if (!mirrored || mirrored->Shown != wanted.Shown)
            (view_.data()->*setPolicy)(wanted.Shown ? Qt::ScrollBarAlwaysOn
                                                    : Qt::ScrollBarAlwaysOff);
        if (!mirrored || mirrored->Range != wanted.Range) {
            bar.setRange(wanted.Range.Minimum, wanted.Range.Maximum);
            bar.setPageStep(wanted.Range.PageStep);
        }
    }

    std::optional<TGridScrollBars> mirroredBars_;  // what Qt's scroll bars were given last
    std::optional<TLayout> mirroredLayout_;        // what mirroredBars_ came from
};

}  // namespace

std::unique_ptr<TQtPeer> MakeGridPeer(TQtWidgetSet& widgetSet, TCustomGrid& grid) {
    return std::make_unique<TQtGridPeer>(widgetSet, grid);
}

}  // namespace vcl
