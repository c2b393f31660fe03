// Windows under a window manager stay where the model puts them: Left and Top are the
// frame's corner on the screen, and nothing the user does to the windows moves them.
#include <QComboBox>
#include <QMenu>
#include <QMenuBar>

#include "desktop_fixture.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

using DesktopPlacement = DesktopTest;

// Asks the server anew at each call, so it can be polled while the window manager is still placing
// the window.
QPoint FrameCorner(const TCustomForm& form) { return DesktopTest::ServerWindow(form).Frame.topLeft(); }

TEST_F(DesktopPlacement, LeftAndTopAreTheFramesCornerAndReadBackAsSet) {
    TForm* form = NewForm(300, 200);
    form->SetBounds(120, 140, 320, 260);
    ShowActive(*form);
    // The window manager places the frame in its own time. The model is read only afterwards: had
    // it taken over the client's corner, a frame 1 wide and 24 high at the top would make Left 121
    // and Top 164.
    EXPECT_TRUE(WaitFor([&] { return FrameCorner(*form) == QPoint(120, 140); }));
    EXPECT_EQ(form->Left(), 120);
    EXPECT_EQ(form->Top(), 140);
    EXPECT_EQ(form->Width(), 320);
    EXPECT_EQ(form->Height(), 260);
    // A second move, now of a window already on the screen, which must follow the same rule as the
    // placing at first show.
    form->SetBounds(200, 90, 330, 250);
    EXPECT_TRUE(WaitFor([&] { return FrameCorner(*form) == QPoint(200, 90); }));
    EXPECT_EQ(form->Left(), 200);
    EXPECT_EQ(form->Top(), 90);
    EXPECT_EQ(form->Width(), 330);
    EXPECT_EQ(form->Height(), 250);
    delete form;
}

// Two windows side by side, one with a menu and a drop-down list.
class DesktopWindowPair : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        first = NewForm(300, 200);
        first->SetBounds(100, 120, 320, 260);
        auto* menu = new TMainMenu(first);
        auto* options = new TMenuItem(first);
        options->SetCaption("&Options");
        auto* refresh = new TMenuItem(first);
        refresh->SetCaption("&Refresh");
        options->Add(refresh);
        menu->Items()->Add(options);
        first->SetMenu(menu);
        combo = Add<TComboBox>(first, 8, 8, 150, 21);
        combo->SetStyle(csDropDownList);
        for (const char* item : {"Red", "Green", "Blue"}) combo->Items()->Add(item);
        second = NewForm(200, 150);
        second->SetBounds(600, 300, 220, 190);
        second->Show();
        // Shown last, so that the first window starts out as the active one.
        ShowActive(*first);
        // The tests compare with these corners later, so both frames must have arrived before any
        // input is sent.
        ASSERT_TRUE(WaitFor([&] {
            return FrameCorner(*first) == QPoint(100, 120) && FrameCorner(*second) == QPoint(600, 300);
        }));
    }
    void TearDown() override {
        delete second;
        delete first;
    }

    QPoint MenuTitle() const {
        // The native menu bar's first action is the Options menu; the middle of its title is the
        // point to click.
        auto* bar = Widget(*first)->findChild<QMenuBar*>();
        return bar->mapToGlobal(bar->actionGeometry(bar->actions().at(0)).center());
    }
    static bool PopupOpen() { return QApplication::activePopupWidget() != nullptr; }
    // An open popup takes the mouse, so a click sent before it has gone would go to the popup and
    // not to the next target.
    void CloseWithEscape() {
        Key("Escape");
        EXPECT_TRUE(WaitFor([] { return !PopupOpen(); }));
    }
    void ActivateByClick(TCustomForm& form) {
        // Ten pixels in from the bottom right corner, away from the menu bar and the drop-down, so
        // the click does nothing but activate the window.
        ClickAt(OnScreen(*Widget(form), {form.ClientWidth() - 10, form.ClientHeight() - 10}));
        EXPECT_TRUE(WaitFor([&] { return form.Active(); }));
    }

    TForm* first = nullptr;
    TForm* second = nullptr;
    TComboBox* combo = nullptr;
};

TEST_F(DesktopWindowPair, MenusDropDownsAndActivationsLeaveBothWindowsWhereTheyWere) {
    // Repeated because a small shift adds up: one pixel a round would leave a window 20 pixels off
    // at the end, where the corners are compared exactly.
    for (int round = 0; round < 20; ++round) {
        ClickAt(MenuTitle());
        EXPECT_TRUE(WaitFor(PopupOpen)) << "menu, round " << round;
        CloseWithEscape();
        ClickAt(OnScreen(*Widget(*combo), Widget(*combo)->rect().center()));
        EXPECT_TRUE(WaitFor(PopupOpen)) << "drop-down, round " << round;
        CloseWithEscape();
        ActivateByClick(*second);
        ActivateByClick(*first);
    }
    EXPECT_EQ(FrameCorner(*first), QPoint(100, 120));
    EXPECT_EQ(FrameCorner(*second), QPoint(600, 300));
    // The model is checked as well as the server, since either could drift while the other stays
    // right.
    EXPECT_EQ(QPoint(first->Left(), first->Top()), QPoint(100, 120));
    EXPECT_EQ(QPoint(second->Left(), second->Top()), QPoint(600, 300));
}

TEST_F(DesktopWindowPair, OneClickOnTheMenuBarOfAnInactiveWindowActivatesItAndOpensTheMenu) {
    // Setup leaves the first window active, so the other one is activated to make it inactive.
    ActivateByClick(*second);
    ClickAt(MenuTitle());
    // Both must hold at the same moment after a single click; a click spent on activation alone
    // would time out here.
    EXPECT_TRUE(WaitFor([&] { return first->Active() && PopupOpen(); }));
    EXPECT_TRUE(qobject_cast<QMenu*>(QApplication::activePopupWidget()));
    CloseWithEscape();
}

}  // namespace
}  // namespace vcl::testing
