// Scaled screens (QT_SCALE_FACTOR): the window, the grid's cells and an editor over a
// cell land on the screen's pixels as the model's layout times the scale, as at 1.
// The test command runs this once more with the scale at 2.
#include <QAbstractScrollArea>
#include <QScreen>

#include "desktop_fixture.h"
#include "qt/qt_convert.h"
#include "vcl/grids.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

using DesktopHighDpi = DesktopTest;

// The colours along one row of device pixels of a grab.
std::vector<QColor> Row(const QImage& image, int y) {
    std::vector<QColor> row;
    for (int x = 0; x < image.width(); ++x) row.push_back(image.pixelColor(x, y));
    return row;
}

TEST_F(DesktopHighDpi, WindowCellsAndAnEditorOverACellScaleTogether) {
    TForm* form = NewForm(300, 200);
    form->SetBounds(60, 50, 320, 240);
    auto* grid = Add<TStringGrid>(form, 8, 8, 280, 150);
    grid->SetColor(clWindow);
    auto* other = Add<TEdit>(form, 8, 170, 100, 21);
    auto* editor = Add<TEdit>(form, 0, 0, 10, 10);
    ShowActive(*form);
    other->SetFocus();
    grid->SetCol(2);
    grid->SetRow(2);
    // An editor over a cell, placed as an inspector places its editors.
    const TRect cell = grid->CellRect(1, 3);
    const TPoint corner = form->ScreenToClient(grid->ClientToScreen({cell.Left, cell.Top}));
    editor->SetBounds(corner.X, corner.Y, cell.Width(), cell.Height());
    Settle();

    QWidget* window = Widget(*form);
    const qreal scale = window->devicePixelRatioF();
    EXPECT_EQ(scale, qEnvironmentVariableIsSet("QT_SCALE_FACTOR")
                         ? qEnvironmentVariable("QT_SCALE_FACTOR").toDouble()
                         : 1.0);
    const auto scaled = [scale](int length) { return qRound(length * scale); };
    const TServerWindow server = ServerWindow(*form);
    EXPECT_EQ(Tool("xwininfo", {"-id", "0x" + QString::number(window->winId(), 16)})
                  .contains(QString("Width: %1").arg(scaled(form->ClientWidth()))),
              true)
        << "the window is the client width times " << scale;

    // The screen's pixels over the grid, from its client corner.
    QWidget* viewport = WidgetAs<QAbstractScrollArea>(*grid)->viewport();
    const QPoint at = viewport->mapToGlobal(QPoint());
    QImage image;
    const QColor highlight = ToQColor(clHighlight);
    const TRect current = grid->CellRect(2, 2);
    ASSERT_TRUE(WaitFor([&] {
        image = QGuiApplication::primaryScreen()
                    ->grabWindow(0, at.x(), at.y(), grid->ClientWidth(), grid->ClientHeight())
                    .toImage();
        return image.pixelColor(scaled(current.Left) + 1, scaled(current.Top) + 1) == highlight;
    }));
    ASSERT_EQ(image.width(), scaled(grid->ClientWidth()));
    const std::vector<QColor> row = Row(image, scaled((current.Top + current.Bottom) / 2));
    for (int x = scaled(current.Left); x < scaled(current.Right); ++x)
        ASSERT_EQ(row[x], highlight) << "inside the current cell at " << x;
    EXPECT_NE(row[scaled(current.Left) - 1], highlight) << "the line left of it";
    EXPECT_NE(row[scaled(current.Right)], highlight) << "the line right of it";

    // The editor covers the cell's device pixels exactly.
    const QRect editorOnScreen(Widget(*editor)->mapToGlobal(QPoint()), Widget(*editor)->size());
    const QPoint cellOnScreen = viewport->mapToGlobal(QPoint(cell.Left, cell.Top));
    EXPECT_EQ(editorOnScreen.topLeft(), cellOnScreen);
    EXPECT_EQ(editorOnScreen.size(), QSize(cell.Width(), cell.Height()));
    EXPECT_EQ(server.Client, window->mapToGlobal(QPoint()) * scale);
    delete form;
}

// A form placed off the bottom right corner of the screen, as one designed for a larger
// screen lands on a scaled one, comes onto the screen whole when it shows.
TEST_F(DesktopHighDpi, AFormPlacedOffTheScreenShowsWhole) {
    TForm* form = NewForm(300, 200);
    form->SetBounds(Screen->Width() - 100, Screen->Height() - 60, 320, 240);
    ShowActive(*form);
    const QScreen& screen = *QGuiApplication::primaryScreen();
    const QRect onScreen(QPoint(), screen.geometry().size() * screen.devicePixelRatio());
    EXPECT_TRUE(WaitFor([&] { return onScreen.contains(ServerWindow(*form).Frame); }))
        << "the frame " << ServerWindow(*form).Frame.x() << ", " << ServerWindow(*form).Frame.y()
        << " " << ServerWindow(*form).Frame.width() << " x " << ServerWindow(*form).Frame.height();
    EXPECT_EQ(form->Left(), Screen->WorkAreaRect().Right - 320);
    delete form;
}

}  // namespace
}  // namespace vcl::testing
