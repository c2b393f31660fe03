// Message boxes under a window manager show their caption whole: a box of a few words
// is wide enough for the title bar to hold the application's title beside its icon and
// buttons, where a narrow one showed "…".
#include <QMessageBox>
#include <QScreen>
#include <QTimer>

#include "desktop_fixture.h"
#include "vcl/dialogs.h"

namespace vcl::testing {
namespace {

using DesktopMessageBox = DesktopTest;

// The title bar of a window as the screen shows it: the frame above the window.
QImage TitleBar(const QWidget& window) {
    const TServerWindow server = DesktopTest::ServerWindow(window);
    const QRect bar(server.Frame.topLeft(),
                    QSize(server.Frame.width(), server.Client.y() - server.Frame.y()));
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, bar.x(), bar.y(), bar.width(), bar.height())
        .toImage();
}

int DifferentPixels(const QImage& a, const QImage& b) {
    int count = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y)
        for (int x = 0; x < std::min(a.width(), b.width()); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) ++count;
    return count;
}

// How many pixels the caption `title` takes in the box's title bar: the bar with it
// against the bar once the window manager has drawn it without.
int CaptionPixels(QWidget& box, const QString& title) {
    box.setWindowTitle(title);
    QImage with;
    EXPECT_TRUE(DesktopTest::WaitFor([&] {
        with = TitleBar(box);
        return DesktopTest::Tool("xprop",
                                 {"-id", "0x" + QString::number(box.winId(), 16), "_NET_WM_NAME"})
            .contains('"' + title + '"');
    }));
    QTest::qWait(200);  // the frame is drawn after the name is set
    with = TitleBar(box);
    box.setWindowTitle(QString());
    QImage without;
    EXPECT_TRUE(DesktopTest::WaitFor([&] {
        without = TitleBar(box);
        return DifferentPixels(with, without) > 0;
    }));
    return DifferentPixels(with, without);
}

TEST_F(DesktopMessageBox, TheCaptionOfABoxOfAFewWordsShowsWhole) {
    TForm* form = NewForm(300, 200);
    ShowActive(*form);
    const String title = Application->Title();
    Application->SetTitle("Orvex demo application");
    int shown = 0, whole = 0;
    QTimer::singleShot(0, [&] {
        QWidget* box = nullptr;
        ASSERT_TRUE(WaitFor([&] {
            box = QApplication::activeModalWidget();
            return box && box->isActiveWindow();
        }));
        const QString caption = box->windowTitle();
        EXPECT_EQ(caption, "Orvex demo application");
        shown = CaptionPixels(*box, caption);
        // The same caption in a title bar with room to spare.
        box->setFixedWidth(QGuiApplication::primaryScreen()->geometry().width() - 100);
        whole = CaptionPixels(*box, caption);
        box->close();
    });
    ShowMessage("x");
    Application->SetTitle(title);
    EXPECT_GT(whole, 0);
    EXPECT_GE(shown, whole * 9 / 10)
        << "of the caption's pixels, the box shows " << shown << " of " << whole;
    delete form;
}

}  // namespace
}  // namespace vcl::testing
