// The string grid's view: the model's client area, painted and clicked where the
// model's layout says, with its scroll bar and column sizing.
#include <QAbstractScrollArea>
#include <QHelpEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QToolTip>

#include "qt/qt_convert.h"
#include "qt_fixture.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

// A 5 by 10 string grid of 64 by 24 cells, 300 by 150 pixels, too low for its rows,
// and an edit box that holds the focus at the start.
class QtGrid : public QtTest {
protected:
    // Ten rows of 24 pixels need 240 and five columns of 64 need 320, so neither fits into 300 by
    // 150. The edit box takes the focus so that a click on the grid is a real change of focus. The
    // view is looked up after the form is shown, and a null view ends the test before its body.
    void SetUp() override {
        QtTest::SetUp();
        form = NewForm();
        grid = Add<TStringGrid>(form, 8, 8, 300, 150);
        grid->SetRowCount(10);
        edit = Add<TEdit>(form, 8, 200, 120, 21);
        ShowActive(*form);
        edit->SetFocus();
        view = WidgetAs<QAbstractScrollArea>(*grid);
        ASSERT_NE(view, nullptr);
    }
    void TearDown() override { delete form; }

    // A user's click at a point of the model's client area.
    void ClickAt(QPoint at) { QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at); }
    TGridCoord Current() const { return {grid->Col(), grid->Row()}; }
    // Grabbing paints the viewport into an image, so the colour is that of the current state and
    // not of an earlier paint.
    QColor PixelAt(QPoint at) const { return view->viewport()->grab().toImage().pixelColor(at); }

    TForm* form = nullptr;
    TStringGrid* grid = nullptr;
    TEdit* edit = nullptr;
    QAbstractScrollArea* view = nullptr;
};

TEST_F(QtGrid, TheViewIsTheModelsClientAreaInsideTheBorder) {
    const TRect client = grid->ClientRect();
    EXPECT_EQ(view->viewport()->size(), QSize(client.Width(), client.Height()));
    // The border belongs to the view and not to its viewport, so the viewport starts one edge in
    // from the left and from the top.
    const int edge = GetSystemMetrics(SM_CXEDGE);
    EXPECT_EQ(view->viewport()->mapTo(view, QPoint()), QPoint(edge, edge));
    ASSERT_TRUE(grid->VerticalScrollBarShown());
    EXPECT_TRUE(view->verticalScrollBar()->isVisible());
    // The horizontal bar is compared with the model's answer, while the vertical one has to show
    // with these sizes.
    EXPECT_EQ(view->horizontalScrollBar()->isVisible(), grid->HorizontalScrollBarShown());
}

TEST_F(QtGrid, AClickAnywhereOnACellOrOnTheLinesAfterItSelectsThatCell) {
    struct Case {
        int Col, Row;
        // Picks the point to click from the cell's rectangle. Right and Bottom lie just outside
        // the cell: Right - 1 is its last pixel, and Right is already on the grid line, which
        // counts as part of the cell before it.
        QPoint (*Point)(const TRect&);
    };
    const Case cases[] = {
        {2, 3, [](const TRect& r) { return QPoint(r.Left, r.Top); }},
        {3, 2, [](const TRect& r) { return QPoint(r.Right - 1, r.Bottom - 1); }},
        {1, 4, [](const TRect& r) { return QPoint(r.Right, r.Top + 2); }},    // its right line
        {4, 1, [](const TRect& r) { return QPoint(r.Left + 2, r.Bottom); }},  // its lower line
    };
    for (const Case& c : cases) {
        ClickAt(c.Point(grid->CellRect(c.Col, c.Row)));
        EXPECT_EQ(Current(), (TGridCoord{c.Col, c.Row})) << "cell " << c.Col << ", " << c.Row;
    }
    // The focus started in the edit box, so the clicks moved it. In Qt it has to be on the view,
    // not on the viewport that got the clicks.
    EXPECT_TRUE(grid->Focused());
    EXPECT_EQ(QApplication::focusWidget(), view);
}

TEST_F(QtGrid, AVetoedSelectionKeepsTheCurrentCell) {
    std::vector<TGridCoord> asked;
    grid->OnSelectCell = [&](TObject*, Integer col, Integer row, Boolean& canSelect) {
        asked.push_back({col, row});
        // Refuses one cell, (3, 2), and allows the rest. The current cell then stays at (1, 1),
        // where it started.
        canSelect = !(col == 3 && row == 2);
    };
    ClickAt(Centre(grid->CellRect(3, 2)));
    EXPECT_EQ(Current(), (TGridCoord{1, 1}));
    ClickAt(Centre(grid->CellRect(2, 4)));
    EXPECT_EQ(Current(), (TGridCoord{2, 4}));
    // The handler is asked once for each click, also for the refused one.
    EXPECT_EQ(asked, (std::vector<TGridCoord>{{3, 2}, {2, 4}}));
}

TEST_F(QtGrid, CellsArePaintedWhereCellRectPutsThem) {
    grid->SetFixedColor(clYellow);
    grid->SetSelection({1, 1, 2, 2});  // the current cell goes to (2, 2)
    Settle();
    const TRect fixed = grid->CellRect(0, 0);
    // This cell is in the selection without being the current one, so it shows the plain
    // highlight.
    const TRect selected = grid->CellRect(1, 1);
    const TRect plain = grid->CellRect(3, 3);
    // Inside the one-pixel edge that fixed cells have.
    EXPECT_EQ(PixelAt({fixed.Left + 3, fixed.Bottom - 3}), QColor(Qt::yellow));
    // Two opposite corners show that the highlight fills the whole cell, and the pixel at Right
    // shows that it stops before the grid line.
    EXPECT_EQ(PixelAt({selected.Left, selected.Top}), ToQColor(clHighlight));
    EXPECT_EQ(PixelAt({selected.Right - 1, selected.Bottom - 1}), ToQColor(clHighlight));
    EXPECT_NE(PixelAt({selected.Right, selected.Top + 3}), ToQColor(clHighlight));  // a line
    EXPECT_EQ(PixelAt({plain.Left + 3, plain.Bottom - 3}), ToQColor(grid->Color()));
}

TEST_F(QtGrid, CellTextsArePaintedOnlyWithDefaultDrawing) {
    grid->SetFixedColor(clYellow);
    grid->SetCells(0, 3, "Wide");
    grid->SetCells(3, 3, "Wide");
    // One fixed and one ordinary cell, as they have different backgrounds.
    const struct {
        TRect cell;
        QColor background;
    } cells[] = {{grid->CellRect(0, 3), QColor(Qt::yellow)},
                 {grid->CellRect(3, 3), ToQColor(grid->Color())}};
    // Drawing is switched off first and then on, so the second pass also shows that the texts come
    // back after a change of the property.
    for (bool drawing : {false, true}) {
        grid->SetDefaultDrawing(drawing);
        Settle();
        const QImage image = view->viewport()->grab().toImage();
        for (const auto& [cell, background] : cells) {
            // Inside the edge of a fixed cell: the text's pixels or none.
            int inked = 0;
            for (int y = cell.Top + 2; y < cell.Bottom - 2; ++y)
                for (int x = cell.Left + 2; x < cell.Right - 2; ++x)
                    inked += image.pixelColor(x, y) != background;
            EXPECT_EQ(inked > 0, drawing) << "at " << cell.Left << ", " << cell.Top;
            // The background has to be painted in both passes. This pixel lies in the lower right
            // corner, clear of the short text.
            EXPECT_EQ(image.pixelColor(cell.Right - 3, cell.Bottom - 3), background);
        }
    }
}

TEST_F(QtGrid, DraggingAColumnEdgeInTheHeaderSizesTheColumnOnlyWithColSizing) {
    for (bool sizing : {false, true}) {
        // Sets the width back, so that each pass starts from 64.
        grid->SetColWidths(1, 64);
        grid->SetOptions(sizing ? grid->Options() + TGridOptions{goColSizing}
                                : grid->Options() - TGridOptions{goColSizing});
        // Right is the grid line after column 1, which is where a column is taken hold of. The
        // height is the middle of the header row.
        const QPoint edge(grid->CellRect(1, 0).Right, Centre(grid->CellRect(1, 0)).y());
        QWidget* viewport = view->viewport();
        QTest::mousePress(viewport, Qt::LeftButton, {}, edge);
        // Built by hand because the move has to carry the left button as held, and
        // QTest::mouseMove takes no button. A drag of 25 pixels makes 64 + 25 = 89, or leaves 64
        // without goColSizing.
        QMouseEvent move(QEvent::MouseMove, QPointF(edge + QPoint(25, 0)),
                         QPointF(viewport->mapToGlobal(edge + QPoint(25, 0))), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(viewport, &move);
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, edge + QPoint(25, 0));
        EXPECT_EQ(grid->ColWidths(1), sizing ? 89 : 64) << "with goColSizing " << sizing;
    }
}

TEST_F(QtGrid, TheScrollBarAndTopRowFollowEachOther) {
    QScrollBar* bar = view->verticalScrollBar();
    // The value of the bar is the number of the top row itself. Fixed rows do not scroll, so the
    // range starts at the first row after them.
    EXPECT_EQ(bar->minimum(), grid->FixedRows());
    bar->setValue(3);
    EXPECT_EQ(grid->TopRow(), 3);
    const int lastRow = grid->RowCount() - 1;
    // The end of the bar is the first top row that shows the last row in full.
    bar->setValue(bar->maximum() - 1);
    // One step before the end, the last row still reaches below the client area.
    EXPECT_GT(grid->CellRect(0, lastRow).Bottom, grid->ClientHeight());
    bar->setValue(bar->maximum());
    EXPECT_EQ(grid->TopRow(), bar->maximum());
    // A rectangle of zeros would pass the next check, so this one makes sure that the row is
    // really in view.
    EXPECT_GT(grid->CellRect(0, lastRow).Bottom, 0);
    EXPECT_LE(grid->CellRect(0, lastRow).Bottom, grid->ClientHeight());
    // The other direction: the model scrolls and the bar follows.
    grid->SetTopRow(2);
    EXPECT_EQ(bar->value(), 2);
}

// Many cell writes between changes of the row count: the bar's range is the model's
// after each change, and its end is the top row the model scrolls to at most.
TEST_F(QtGrid, TheScrollRangeFollowsTheRowCountThroughManyCellWrites) {
    QScrollBar* bar = view->verticalScrollBar();
    // The count grows, shrinks and grows again. Three rows need only about 72 pixels and fit, so
    // the bar has to disappear there and return with 120.
    for (const int rows : {200, 40, 3, 120}) {
        grid->SetRowCount(rows);
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < grid->ColCount(); ++col)
                grid->SetCells(col, row, IntToStr(row * col));
        // The last row is `rows` - 1, so this asks for a row past the end, and TopRow then gives
        // the limit that the model applied.
        grid->SetTopRow(rows);  // as far down as the model goes
        EXPECT_EQ(bar->maximum(), grid->TopRow()) << rows << " rows";
        EXPECT_EQ(bar->value(), grid->TopRow()) << rows << " rows";
        EXPECT_EQ(bar->isVisible(), grid->VerticalScrollBarShown()) << rows << " rows";
    }
}

// Counts the paints of a widget.
class PaintCount : public QObject {
public:
    // Qt drops the filter when this object is destroyed, so the counter may go before the widget
    // does.
    explicit PaintCount(QWidget& widget) { widget.installEventFilter(this); }
    int Count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++Count;
        // False lets the event go on to the widget; true would keep it from being painted.
        return false;
    }
};

// The writes between two paints share one repaint, and a write after a paint asks for
// the next one.
TEST_F(QtGrid, EveryBurstOfCellWritesIsPainted) {
    // Paints still waiting from showing the form have to be over, or they would count for the
    // first burst.
    Settle();
    const PaintCount paints(*view->viewport());
    for (int burst = 1; burst <= 3; ++burst) {
        const int before = paints.Count;
        // The texts differ from burst to burst: 1, 2, 3, 4 and then 2, 4, 6, 8. So there is
        // something new to paint each time.
        for (int row = 1; row < 5; ++row) grid->SetCells(1, row, IntToStr(burst * row));
        // The wait runs the event loop, where the paint happens. One paint is enough; the number
        // of paints in a burst is not checked.
        EXPECT_TRUE(QTest::qWaitFor([&] { return paints.Count > before; })) << "burst " << burst;
    }
}

TEST_F(QtGrid, TypingIntoAFocusedEditableGridEditsTheCellInALineEditOverIt) {
    grid->SetOptions(grid->Options() + TGridOptions{goEditing});
    ClickAt(Centre(grid->CellRect(2, 3)));
    // Each key goes where the focus is, as the keyboard's do.
    for (char c : QByteArray("ab")) QTest::keyClick(QApplication::focusWidget(), c);
    // The first key goes to the grid, which opens the editor and gives it the focus; the second
    // already goes to the editor. That is why the loop asks for the focus widget anew for each
    // key.
    ASSERT_NE(grid->InplaceEditor(), nullptr);
    auto* line = WidgetAs<QLineEdit>(*grid->InplaceEditor());
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), line);
    // With the viewport as parent, the editor's geometry is in the same coordinates as CellRect
    // and can be compared with it directly.
    EXPECT_EQ(line->parentWidget(), view->viewport());
    const TRect cell = grid->CellRect(2, 3);
    EXPECT_EQ(line->geometry(), QRect(cell.Left, cell.Top, cell.Width(), cell.Height()));
    EXPECT_EQ(line->text(), "ab");
    // Return writes the text into the cell, hides the editor and gives the focus back to the grid.
    // The widget is hidden and not destroyed, as `line` is still read afterwards.
    QTest::keyClick(line, Qt::Key_Return);
    EXPECT_EQ(grid->Cells(2, 3), "ab");
    EXPECT_FALSE(line->isVisible());
    EXPECT_EQ(QApplication::focusWidget(), view);
}

TEST_F(QtGrid, WithoutThumbTrackingTheGridScrollsWhenTheThumbIsReleased) {
    QScrollBar* bar = view->verticalScrollBar();
    // Off, on and off again, so the option is checked in both directions of change.
    for (bool tracking : {false, true, false}) {
        // Back to the first row below the header, as the pass before ended on row 3.
        grid->SetTopRow(1);
        grid->SetOptions(tracking ? grid->Options() + TGridOptions{goThumbTracking}
                                  : grid->Options() - TGridOptions{goThumbTracking});
        EXPECT_EQ(bar->hasTracking(), tracking);
        EXPECT_EQ(view->horizontalScrollBar()->hasTracking(), tracking);
        // Stands for the user holding the thumb. Without tracking, a new slider position moves the
        // thumb but leaves the bar's value alone until the thumb is let go; with tracking the
        // value follows at once.
        bar->setSliderDown(true);
        bar->setSliderPosition(3);
        EXPECT_EQ(grid->TopRow(), tracking ? 3 : 1) << "thumb dragged, tracking " << tracking;
        // Releasing the thumb turns its position into the value, so both kinds end on row 3.
        bar->setSliderDown(false);
        EXPECT_EQ(grid->TopRow(), 3) << "thumb released, tracking " << tracking;
    }
}

TEST_F(QtGrid, HoveringACellWhoseTextIsCutShowsTheWholeTextAsATip) {
    // Far too long for a column of 64 pixels, unlike "Fits".
    const String whole = "Type: (click for detail)";
    grid->SetCells(1, 0, whole);
    grid->SetCells(2, 0, "Fits");
    QWidget* viewport = view->viewport();
    // Sends the tip event itself, so there is no wait for a resting pointer, and returns the text
    // of the tip or an empty string if none shows. The old tip has to be gone first, since Qt
    // hides it with a delay and its text would be taken for the new one. A missing tip costs the
    // full 200 milliseconds.
    const auto hover = [&](int col, int row) {
        QToolTip::hideText();
        EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
        const QPoint at = Centre(grid->CellRect(col, row));
        QHelpEvent event(QEvent::ToolTip, at, viewport->mapToGlobal(at));
        QApplication::sendEvent(viewport, &event);
        return QTest::qWaitFor([] { return QToolTip::isVisible(); }, 200) ? QToolTip::text()
                                                                          : QString();
    };
    EXPECT_EQ(hover(1, 0), ToQString(whole));
    EXPECT_EQ(hover(2, 0), "") << "a text that fits";
    EXPECT_EQ(hover(3, 0), "") << "an empty cell";
    // Leaves no tip open for the tests that follow.
    QToolTip::hideText();
}

}  // namespace
}  // namespace vcl::testing
