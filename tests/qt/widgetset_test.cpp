// The widget set's services: timers, posted calls, handler exceptions, message boxes,
// the common dialogs and the screen.
#include <QColorDialog>
#include <QFontDatabase>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <thread>
#include <utility>

#include "qt/qt_convert.h"
#include "qt_fixture.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

using QtWidgetSet = QtTest;

// Runs `answer` with the modal dialog of type D once it is up.
template <class D>
void WhenModal(std::function<void(D&)> answer) {
    // Must be called before the dialog is opened: the shot waits in the queue and is run by the
    // dialog's own event loop, while the caller is blocked. The function is copied because
    // WhenModal has returned by then; what it captures by reference has to live until the dialog
    // closes.
    QTimer::singleShot(0, [answer] {
        auto* dialog = qobject_cast<D*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer(*dialog);
    });
}

TEST_F(QtWidgetSet, ATimerFiresThroughTheLoopUntilItIsDisabled) {
    TTimer timer(nullptr);
    timer.SetInterval(5);
    int fired = 0;
    timer.SetOnTimer([&](TObject*) {
        // Disabling the timer in its third call is also what ends the loop below.
        if (++fired == 3) timer.SetEnabled(false);
    });
    const uint64_t start = WidgetSet().TickCount();
    WidgetSet().Run([&] { return !timer.Enabled(); });
    EXPECT_EQ(fired, 3);
    // Three intervals of 5 ms cannot take less than 15 ms.
    EXPECT_GE(WidgetSet().TickCount() - start, 15u);
    // Four more intervals, time enough for a timer that was still running to show itself.
    QTest::qWait(20);
    EXPECT_EQ(fired, 3);
}

TEST_F(QtWidgetSet, ATimerFreedByItsHandlerFiresNoMore) {
    auto* timer = new TTimer(nullptr);
    timer->SetInterval(1);
    int fired = 0;
    timer->SetOnTimer([&](TObject*) {
        ++fired;
        // The variable is cleared before the timer is deleted, so the loop's condition sees null
        // and nothing is left pointing at the freed timer.
        delete std::exchange(timer, nullptr);
    });
    WidgetSet().Run([&] { return timer == nullptr; });
    // Ten intervals of 1 ms, in which a timer still known to the back end would fire again.
    QTest::qWait(10);
    EXPECT_EQ(fired, 1);
}

TEST_F(QtWidgetSet, PostedCallsRunInOrderAfterTheCurrentEvent) {
    std::vector<int> order;
    WidgetSet().Post([&] {
        order.push_back(1);
        // Posted while the first call runs, so it queues behind the second, which was posted
        // earlier: 1, 2, 3.
        WidgetSet().Post([&] { order.push_back(3); });
    });
    WidgetSet().Post([&] { order.push_back(2); });
    // Post only queues; nothing runs before the loop gets its turn.
    EXPECT_TRUE(order.empty());
    Settle();
    // A second pass, so the test does not depend on whether a call posted during the first one
    // still runs in it.
    Settle();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(QtWidgetSet, ACallFromAnotherThreadWakesTheLoopAndRunsOnItsThread) {
    const std::thread::id gui = std::this_thread::get_id();
    std::thread::id ranOn;
    bool ran = false;
    std::thread poster([&] {
        // The call runs on the loop's thread, the same one that reads ran and ranOn, so they need
        // no lock.
        WidgetSet().PostFromThread([&] {
            ranOn = std::this_thread::get_id();
            ran = true;
        });
    });
    // Nothing else is due, so the loop may be asleep when the call is posted and has to be woken
    // to look at its condition again.
    WidgetSet().Run([&] { return ran; });
    poster.join();
    EXPECT_EQ(ranOn, gui);
}

TEST_F(QtWidgetSet, PicturesAFormFramedAndAControlAsItsWidgetDrawsIt) {
    TForm* form = NewForm(200, 100);
    auto* button = Add<TButton>(form, 10, 10, 80, 30);
    form->Show();
    Settle();
    // The casts give both the one pointer type that the list needs.
    for (const TControl* control : {static_cast<TControl*>(form), static_cast<TControl*>(button)}) {
        SCOPED_TRACE(control->ClassName());
        const std::optional<std::vector<uint8_t>> png = WidgetSet().PngPicture(*control);
        ASSERT_TRUE(png);
        QImage image;
        // Reads the bytes back as PNG, which checks the format as well as the size.
        ASSERT_TRUE(image.loadFromData(png->data(), static_cast<int>(png->size()), "PNG"));
        if (control == button) {
            EXPECT_EQ(image.size(), QSize(80, 30));
        } else {
            EXPECT_GT(image.width(), 200) << "the frame is drawn around the client area";
            EXPECT_GT(image.height(), 100);
        }
    }
    delete form;
}

TEST_F(QtWidgetSet, WhatAClickHandlerRaisesGoesToHandleException) {
    TForm* form = NewForm();
    auto* button = Add<TButton>(form, 8, 8, 75, 25);
    button->OnClick = [](TObject*) { throw EInvalidOperation("refused"); };
    String reported;
    // Replaces the fixture's handler, which would count the exception as a failure of the test.
    Application->OnException = [&](TObject*, const std::exception& error) {
        reported = error.what();
    };
    ShowActive(*form);
    QTest::mouseClick(Widget(*button), Qt::LeftButton, {}, QPoint(10, 10));
    // No Settle is needed: mouseClick delivers its events before it returns, and the button's
    // handler runs within them.
    EXPECT_EQ(reported, "refused");
    delete form;
}

// One message box: what it is asked to show, the icon expected for that, the button the test
// presses and the answer that press must give.
struct BoxCase {
    TMsgDlgType Type;
    TMsgDlgButtons Buttons;
    QMessageBox::Icon Icon;
    QMessageBox::StandardButton Pressed;
    TModalResult Result;
};

// Only the parameter interface is added, as QtTest already brings the Test base that TestWithParam
// would bring a second time.
class QtMessageBox : public QtTest, public ::testing::WithParamInterface<BoxCase> {};

TEST_P(QtMessageBox, ShowsItsIconAndButtonsAndAnswersWithThePressedOne) {
    const BoxCase& c = GetParam();
    // Starting values that no case expects, so a box that never came up fails the checks below.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
    WhenModal<QMessageBox>([&](QMessageBox& box) {
        icon = box.icon();
        buttons = static_cast<int>(box.buttons().size());
        EXPECT_EQ(box.text(), "Go on?");
        // The click closes the box and lets MessageDlg return; the icon and the count are read
        // before it, while the box exists.
        box.button(c.Pressed)->click();
    });
    EXPECT_EQ(MessageDlg("Go on?", c.Type, c.Buttons, 0), c.Result);
    EXPECT_EQ(icon, c.Icon);
    // Counts the requested buttons by asking the set for each kind, so a button the box adds by
    // itself shows up: {mbYes, mbNo, mbCancel} must give exactly 3.
    int expected = 0;
    for (TMsgDlgBtn b : {mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll,
                         mbYesToAll, mbHelp})
        expected += c.Buttons.Contains(b) ? 1 : 0;
    EXPECT_EQ(buttons, expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, QtMessageBox,
    ::testing::Values(
        BoxCase{
            mtConfirmation, {mbYes, mbNo, mbCancel}, QMessageBox::Question, QMessageBox::No, mrNo},
        BoxCase{mtWarning, {mbOK, mbCancel}, QMessageBox::Warning, QMessageBox::Cancel, mrCancel},
        BoxCase{mtError,
                {mbAbort, mbRetry, mbIgnore},
                QMessageBox::Critical,
                QMessageBox::Retry,
                mrRetry},
        BoxCase{mtInformation, {mbOK}, QMessageBox::Information, QMessageBox::Ok, mrOk}),
    [](const ::testing::TestParamInfo<BoxCase>& info) {
        // Names each test by its box type. Names must be unique within the suite, so a second case
        // with the same type needs another naming.
        return GetEnumName(TypeInfoOf<TMsgDlgType>(), info.param.Type);
    });

TEST_F(QtWidgetSet, TheColourDialogAnswersWithTheChosenColour) {
    TColorDialog dialog(nullptr);
    dialog.SetColor(clRed);
    QColor initial;
    WhenModal<QColorDialog>([&](QColorDialog& shown) {
        initial = shown.currentColor();
        shown.setCurrentColor(QColor(0x12, 0x34, 0x56));
        shown.accept();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(initial, QColor(Qt::red));
    // The model keeps red in the lowest byte: red 0x12, green 0x34 and blue 0x56 become 0x563412.
    EXPECT_EQ(dialog.Color(), MakeColor(0x563412));
    // A cancelled dialog must answer false and leave the colour of the first round.
    WhenModal<QColorDialog>([](QColorDialog& shown) { shown.reject(); });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), MakeColor(0x563412));
}

TEST_F(QtWidgetSet, TheColourDialogShowsTheCustomColoursAndKeepsThemWhenConfirmed) {
    TColorDialog dialog(nullptr);
    // The values are hexadecimal with blue first, so 0000FF is red and 563412 is red 0x12, green
    // 0x34, blue 0x56. The text "none" is no colour, and its place is shown white.
    dialog.CustomColors()->SetText("ColorA=0000FF\nColorB=none\nColorC=563412\n");
    std::vector<QColor> shown;
    WhenModal<QColorDialog>([&](QColorDialog& box) {
        for (int i = 0; i < 3; ++i) shown.push_back(QColorDialog::customColor(i));
        // Qt keeps the custom colours for all its colour dialogs together, so they are set without
        // naming the box. Place 1 belongs to ColorB.
        QColorDialog::setCustomColor(1, QColor(0x12, 0x34, 0x56));
        box.accept();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(shown, (std::vector<QColor>{Qt::red, Qt::white, QColor(0x12, 0x34, 0x56)}));
    // Confirming writes back all 16 places, though only three were given.
    EXPECT_EQ(dialog.CustomColors()->Count(), 16);
    EXPECT_EQ(dialog.CustomColors()->Values("ColorA"), "0000FF");
    EXPECT_EQ(dialog.CustomColors()->Values("ColorB"), "563412");
    const String kept = dialog.CustomColors()->Text();
    WhenModal<QColorDialog>([](QColorDialog& box) {
        // Changes Qt's shared list before cancelling, so the check shows that the model takes
        // colours over only on confirmation.
        QColorDialog::setCustomColor(0, Qt::green);
        box.reject();
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_EQ(dialog.CustomColors()->Text(), kept);
}

TEST_F(QtWidgetSet, TheFontDialogKeepsTheChosenSizeWithinTheLimits) {
    TFontDialog dialog(nullptr);
    dialog.SetOptions({fdLimitSize});
    dialog.SetMaxFontSize(20);
    WhenModal<QFontDialog>([](QFontDialog& shown) {
        QFont font = shown.currentFont();
        // The dialog accepts 30 points; the answer is brought down to the limit of 20 afterwards.
        font.setPointSize(30);
        shown.setCurrentFont(font);
        shown.accept();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Font()->Size(), 20);
}

TEST_F(QtWidgetSet, TheFontDialogAnswersWithTheChosenFont) {
    // The dialog lists the styles of real families only, not of aliases.
    QString family;
    // Takes the first family with a style named exactly "Bold", as the installed fonts differ from
    // one machine to the next.
    for (const QString& candidate : QFontDatabase::families())
        if (QFontDatabase::styles(candidate).contains("Bold")) {
            family = candidate;
            break;
        }
    if (family.isEmpty()) GTEST_SKIP() << "no font family with a bold style";
    TFontDialog dialog(nullptr);
    // An italic start serves twice: it shows that the model's font reaches the dialog, and that
    // the answer replaces the style instead of adding bold to it.
    dialog.Font()->SetStyle({fsItalic});
    bool italicShown = false;
    WhenModal<QFontDialog>([&](QFontDialog& shown) {
        italicShown = shown.currentFont().italic();
        shown.setCurrentFont(QFontDatabase::font(family, "Bold", 13));
        shown.accept();
    });
    ASSERT_TRUE(dialog.Execute());
    EXPECT_TRUE(italicShown);
    EXPECT_EQ(dialog.Font()->Name(), FromQString(family));
    EXPECT_EQ(dialog.Font()->Size(), 13);
    EXPECT_EQ(dialog.Font()->Style(), TFontStyles{fsBold});
}

TEST_F(QtWidgetSet, TheScreenIsThePrimaryScreenWithTheStylesMetrics) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(Screen->Width(), screen.width());
    EXPECT_EQ(Screen->Height(), screen.height());
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // The work area is compared with Qt's available geometry, which leaves out what panels and
    // docks take up, and not with the full screen.
    EXPECT_EQ(Screen->WorkAreaRect(),
              Bounds(available.x(), available.y(), available.width(), available.height()));
    EXPECT_EQ(Screen->WorkAreaRect(Bounds(5000, 5000, 10, 10)), Screen->WorkAreaRect())
        << "a place off every screen has the nearest one's";
    // The model lays out its scroll bars with this width, so it has to be the one Qt's style
    // draws.
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL),
              QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent));
}

TEST_F(QtWidgetSet, TheScreensCursorIsAnOverrideCursorUntilItIsTheDefault) {
    Screen->SetCursor(crHourGlass);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Qt stacks override cursors, so this one must replace the hourglass and not be pushed on top
    // of it. Otherwise the single return to crDefault would uncover the hourglass instead of
    // leaving no override.
    Screen->SetCursor(crHandPoint);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::PointingHandCursor);
    Screen->SetCursor(crDefault);
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

}  // namespace
}  // namespace vcl::testing
