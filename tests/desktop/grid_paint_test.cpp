// What the screen shows of a grid's current cell: the highlight colour while the focus
// is elsewhere, a focus rectangle on the plain background while the grid has it.
#include <QAbstractScrollArea>
#include <QScreen>

#include "desktop_fixture.h"
#include "qt/qt_convert.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

// A form with a grid and an edit beside it: clicking one or the other moves the focus, and the
// pixels of a cell are then read back from the screen.
class DesktopGridPaint : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        form = NewForm(400, 260);
        form->SetBounds(100, 100, 420, 300);
        grid = Add<TStringGrid>(form, 8, 8, 330, 150);
        // The plain background the test counts is this same colour, so it is set here and not left
        // to a default.
        grid->SetColor(clWindow);
        edit = Add<TEdit>(form, 8, 200, 120, 21);
        ShowActive(*form);
        viewport = WidgetAs<QAbstractScrollArea>(*grid)->viewport();
    }
    void TearDown() override { delete form; }

    // The cell as the X server shows it.
    QImage Grab(int col, int row) const {
        // CellRect is relative to the grid's client area, which on the Qt side is the scroll
        // area's viewport, so the viewport does the mapping to the screen.
        const TRect cell = grid->CellRect(col, row);
        const QPoint at = viewport->mapToGlobal(QPoint(cell.Left, cell.Top));
        return QGuiApplication::primaryScreen()
            ->grabWindow(0, at.x(), at.y(), cell.Width(), cell.Height())
            .toImage();
    }
    // Only exact matches count; a blended or slightly different shade is left out.
    static int Count(const QImage& image, const QColor& colour) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) count += image.pixelColor(x, y) == colour;
        return count;
    }
    void ClickCell(int col, int row) {
        const TRect cell = grid->CellRect(col, row);
        ClickAt(OnScreen(*viewport, Centre(cell)));
        // Being the current cell does not yet mean that the screen shows it, so pixel checks after
        // this need a wait of their own.
        ASSERT_TRUE(WaitFor([&] { return grid->Col() == col && grid->Row() == row; }));
    }

    TForm* form = nullptr;
    TStringGrid* grid = nullptr;
    TEdit* edit = nullptr;
    QWidget* viewport = nullptr;
};

TEST_F(DesktopGridPaint, TheFocusedCellHasAFocusRectangleAndTheCurrentCellTheHighlightWithoutFocus) {
    const QColor highlight = ToQColor(clHighlight);
    const QColor plain = ToQColor(clWindow);
    ClickCell(2, 3);
    ASSERT_TRUE(WaitFor([&] { return grid->Focused(); }));
    QImage cell;
    // Repainting comes some time after the focus change, so the cell is grabbed anew until at
    // least one pixel differs from the background. The last grab stays in `cell` for the checks
    // below.
    ASSERT_TRUE(WaitFor([&] {
        cell = Grab(2, 3);
        return Count(cell, plain) < cell.width() * cell.height();
    })) << "a frame of other pixels on the plain background";
    EXPECT_EQ(Count(cell, highlight), 0);
    // Its corners and middle: the dots of the frame around the plain inside.
    EXPECT_EQ(cell.pixelColor(cell.width() / 2, cell.height() / 2), plain);
    // The frame runs along the very edge of the cell, so its first dot is at (0, 0).
    EXPECT_NE(cell.pixelColor(0, 0), plain);
    const QImage other = Grab(1, 3);
    EXPECT_EQ(Count(other, plain), other.width() * other.height()) << "a cell that is not current";

    // The edit takes the focus while cell (2, 3) stays current, which is the other state to be
    // painted.
    ClickAt(OnScreen(*Widget(*edit), {5, 5}));
    ASSERT_TRUE(WaitFor([&] { return edit->Focused(); }));
    EXPECT_TRUE(WaitFor([&] {
        cell = Grab(2, 3);
        // Every pixel must match, so a focus rectangle left over would fail this. The image's own
        // size is used, as a grab on a scaled screen has more pixels than the cell's rectangle.
        return Count(cell, highlight) == cell.width() * cell.height();
    })) << "the current cell in the highlight colour";
}

}  // namespace
}  // namespace vcl::testing
