// Forms as windows: their place and client size, the user's moves and sizes, the close
// box through OnClose, window styles and modal loops.
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include "qt_fixture.h"
#include "vcl/extctrls.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

using QtForm = QtTest;

TEST_F(QtForm, TheWindowHasTheModelsPlaceAndClientSizeBelowItsMenuBar) {
    TForm* form = NewForm(360, 200);
    auto* menu = new TMainMenu(form);
    auto* file = new TMenuItem(form);
    file->SetCaption("&File");
    menu->Items()->Add(file);
    form->SetMenu(menu);
    // Set again once the menu is there, so that the 200 count for the area below the bar: with a
    // bar 20 high the window must be 220 high.
    form->SetClientHeight(200);
    ShowActive(*form);
    QWidget* window = Widget(*form);
    const int menuHeight = GetSystemMetrics(SM_CYMENU);
    EXPECT_EQ(window->pos(), QPoint(form->Left(), form->Top()));
    EXPECT_EQ(window->size(), QSize(360, 200 + menuHeight));
    auto* bar = window->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->geometry(), QRect(0, 0, 360, menuHeight));
    auto* panel = Add<TPanel>(form, 0, 0, 10, 10);
    panel->SetAlign(alClient);
    // The model's client area starts below the menu bar, so the panel's (0, 0) in the model is (0,
    // menuHeight) in the window.
    EXPECT_EQ(Widget(*panel)->mapTo(window, QPoint()), QPoint(0, menuHeight));
    EXPECT_EQ(Widget(*panel)->size(), QSize(360, 200));
    delete form;
}

// What Qt keeps in memory for a window follows its size: a window and its widgets are
// at most four screens wide and high, whatever the model's sizes within MaxCoordinate.
TEST_F(QtForm, AWindowAndItsWidgetsAreAtMostFourScreensWideAndHigh) {
    TForm* form = NewForm(40000, 40000);
    form->SetBorderStyle(bsDialog);  // a size that showing does not fit to the work area
    auto* panel = Add<TPanel>(form, 0, 0, MaxCoordinate, MaxCoordinate);
    ShowActive(*form);
    const QSize largest(MaxScreensPerForm * Screen->Width(), MaxScreensPerForm * Screen->Height());
    // The form's own size is cut down in the model too, while the panel keeps its size there and
    // only its widget is limited.
    EXPECT_EQ(QSize(form->Width(), form->Height()), largest);
    // expandedTo takes the larger width and the larger height; getting largest back means that the
    // window exceeds it in neither.
    EXPECT_TRUE(largest.expandedTo(Widget(*form)->size()) == largest);
    EXPECT_EQ(panel->Width(), MaxCoordinate) << "the model keeps its size";
    EXPECT_EQ(Widget(*panel)->size(), largest);
    EXPECT_FALSE(Widget(*form)->grab().isNull());
    delete form;
}

TEST_F(QtForm, MovingAndSizingTheWindowMoveAndSizeTheForm) {
    TForm* form = NewForm(300, 200);
    auto* panel = Add<TPanel>(form, 0, 0, 10, 10);
    panel->SetAlign(alClient);
    int resizes = 0;
    form->OnResize = [&](TObject*) { ++resizes; };
    ShowActive(*form);
    // Drops the events that came from showing the form.
    resizes = 0;
    QWidget* window = Widget(*form);
    window->resize(420, 260);
    window->move(70, 90);
    Settle();
    EXPECT_EQ(form->ClientWidth(), 420);
    EXPECT_EQ(form->ClientHeight(), 260);
    EXPECT_EQ(form->Left(), 70);
    EXPECT_EQ(form->Top(), 90);
    // One event for the resize; neither the move nor the model's answer to the new size may add
    // another.
    EXPECT_EQ(resizes, 1);
    EXPECT_EQ(Widget(*panel)->size(), QSize(420, 260)) << "the model laid the panel out";
    delete form;
}

// A close action and the state the form must be in afterwards. Where Freed is set, the test
// returns before it looks at Visible and Minimized.
struct CloseCase {
    TCloseAction Action;
    bool Visible;
    bool Minimized;
    bool Freed;
};

// The action's value is the index, so the names must keep the order of TCloseAction: caFree is 2
// and gives "Free". googletest uses them in the test names, so they must be unique.
std::string CloseCaseName(const CloseCase& c) {
    constexpr const char* names[] = {"None", "Hide", "Free", "Minimize"};
    return names[c.Action];
}

class QtCloseBox : public QtTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(QtCloseBox, TheCloseBoxDoesWhatOnCloseAsks) {
    const CloseCase& c = GetParam();
    TForm* form = NewForm();
    form->OnClose = [&](TObject*, TCloseAction& action) { action = c.Action; };
    ShowActive(*form);
    // A QPointer turns null when its widget is destroyed, so it can still be asked after the form
    // was freed.
    const QPointer<QWidget> window = Widget(*form);
    const int forms = Screen->FormCount();
    window->close();
    Settle();
    // Counted on the screen because form may dangle by now. The assertion must be fatal: if the
    // form went against expectation, the lines below would use freed memory.
    ASSERT_EQ(Screen->FormCount(), forms - (c.Freed ? 1 : 0));
    if (c.Freed) {
        EXPECT_TRUE(window.isNull());
        // OnClose's caFree already deleted the form, so it must not reach the delete at the end.
        return;
    }
    EXPECT_EQ(form->Visible(), c.Visible);
    EXPECT_EQ(window->isVisible(), c.Visible);
    EXPECT_EQ(form->WindowState() == wsMinimized, c.Minimized);
    EXPECT_EQ(window->isMinimized(), c.Minimized);
    delete form;
}

INSTANTIATE_TEST_SUITE_P(Actions, QtCloseBox,
                         ::testing::Values(CloseCase{caMinimize, true, true, false},
                                           CloseCase{caHide, false, false, false},
                                           CloseCase{caNone, true, false, false},
                                           CloseCase{caFree, false, false, true}),
                         [](const auto& info) { return CloseCaseName(info.param); });

TEST_F(QtForm, MinimizingAndRestoringTheWindowTellsTheModel) {
    TForm* form = NewForm();
    ShowActive(*form);
    QWidget* window = Widget(*form);
    // No Settle follows: the model must know the new state as soon as setWindowState returns.
    window->setWindowState(Qt::WindowMinimized);
    EXPECT_EQ(form->WindowState(), wsMinimized);
    window->setWindowState(Qt::WindowNoState);
    EXPECT_EQ(form->WindowState(), wsNormal);
    form->SetWindowState(wsMaximized);
    EXPECT_TRUE(window->isMaximized());
    delete form;
}

TEST_F(QtForm, StayOnTopAndBackKeepsTheWindowShown) {
    TForm* form = NewForm();
    ShowActive(*form);
    QWidget* window = Widget(*form);
    // Qt hides a visible window when its flags change, so it has to be shown again each time; the
    // isVisible checks fail if that is left out.
    form->SetFormStyle(fsStayOnTop);
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
    form->SetFormStyle(fsNormal);
    EXPECT_FALSE(window->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(window->isVisible());
    delete form;
}

TEST_F(QtForm, ADialogBorderFixesTheWindowsSize) {
    TForm* form = NewForm(250, 120);
    form->SetBorderStyle(bsDialog);
    // Set after the border style, so that 250 by 120 is the client size whatever the style did to
    // it.
    form->SetClientWidth(250);
    form->SetClientHeight(120);
    ShowActive(*form);
    QWidget* window = Widget(*form);
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), QSize(250, 120));
    EXPECT_EQ(window->maximumSize(), QSize(250, 120));
    EXPECT_TRUE(window->windowFlags().testFlag(Qt::Dialog));
    delete form;
}

TEST_F(QtForm, AModalFormReturnsTheModalResultOfItsButton) {
    TForm* owner = NewForm();
    ShowActive(*owner);
    TForm* dialog = NewForm(200, 100);
    auto* ok = Add<TButton>(dialog, 10, 10, 75, 25);
    ok->SetModalResult(mrOk);
    bool modalWhileShown = false;
    // ShowModal returns only when the dialog ends, so the look at the window and the click are
    // queued beforehand and run inside its loop.
    QTimer::singleShot(0, [&] {
        QWidget* window = Widget(*dialog);
        modalWhileShown = window->isVisible() && window->windowModality() == Qt::ApplicationModal;
        QTest::mouseClick(Widget(*ok), Qt::LeftButton, {}, QPoint(10, 10));
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_TRUE(modalWhileShown);
    // The end of the modal loop hides the dialog but does not free it, so the test deletes it.
    EXPECT_FALSE(Widget(*dialog)->isVisible());
    EXPECT_TRUE(owner->Active());
    delete dialog;
    delete owner;
}

TEST_F(QtForm, TheCloseBoxOfAModalFormEndsItWithCancel) {
    TForm* dialog = NewForm(200, 100);
    // Queued for the same reason as the click above. With no button and no OnClose handler
    // involved, the result must come from the closing itself.
    QTimer::singleShot(0, [&] { Widget(*dialog)->close(); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    delete dialog;
}

}  // namespace
}  // namespace vcl::testing
