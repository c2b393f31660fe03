// Minimizing and restoring under a window manager: the window manager's state and the
// form's WindowState agree whichever side changes them, and a form whose OnClose asks
// to minimize stays on the desktop, iconic, with everything it held.
#include <QWindow>

#include "desktop_fixture.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

class DesktopWindowState : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        form = NewForm(300, 200);
        form->SetBounds(150, 110, 320, 260);
        form->SetCaption("State");
        edit = Add<TEdit>(form, 8, 8, 150, 21);
        edit->SetText("kept");
        ShowActive(*form);
        ASSERT_TRUE(WaitFor([&] { return AtItsPlace(); }));
        client = QSize(form->ClientWidth(), form->ClientHeight());
    }
    void TearDown() override { delete form; }

    bool AtItsPlace() const { return ServerWindow(*form).Frame.topLeft() == QPoint(150, 110); }
    QString Id() const { return "0x" + QString::number(Widget(*form)->winId(), 16); }
    bool Shows(const char* state, TWindowState windowState) const {
        const TServerWindow server = ServerWindow(*form);
        return server.State == state && server.Listed && form->WindowState() == windowState;
    }
    // Iconic, and the program has seen its window go off the screen: a user restores it
    // after that.
    bool Iconic() const {
        return Shows("Iconic", wsMinimized) && !Widget(*form)->windowHandle()->isExposed();
    }
    // The window manager brings the window back, as a task bar does.
    void RestoreFromWindowManager() { Tool("wmctrl", {"-i", "-a", Id()}); }

    TForm* form = nullptr;
    TEdit* edit = nullptr;
    QSize client;
};

TEST_F(DesktopWindowState, TheWindowManagersMinimizeAndRestoreSetTheWindowState) {
    Tool("xdotool", {"windowminimize", Id()});
    EXPECT_TRUE(WaitFor([&] { return Iconic(); }));
    RestoreFromWindowManager();
    EXPECT_TRUE(WaitFor([&] { return Shows("Normal", wsNormal); }));
    EXPECT_TRUE(WaitFor([&] { return AtItsPlace(); }));
}

TEST_F(DesktopWindowState, TheWindowStateMinimizesAndRestoresTheWindow) {
    form->SetWindowState(wsMinimized);
    EXPECT_TRUE(WaitFor([&] { return Iconic(); }));
    form->SetWindowState(wsNormal);
    EXPECT_TRUE(WaitFor([&] { return Shows("Normal", wsNormal); }));
    EXPECT_TRUE(WaitFor([&] { return AtItsPlace(); }));
}

TEST_F(DesktopWindowState, TheCloseBoxOfAFormThatMinimizesOnCloseLeavesItIconicAndRestorable) {
    form->OnClose = [](TObject*, TCloseAction& action) { action = caMinimize; };
    Tool("wmctrl", {"-i", "-c", Id()});
    EXPECT_TRUE(WaitFor([&] { return Iconic(); }));
    EXPECT_TRUE(form->Visible());
    RestoreFromWindowManager();
    EXPECT_TRUE(WaitFor([&] { return Shows("Normal", wsNormal) && form->Active(); }))
        << ServerWindow(*form).State.toStdString() << " " << int(form->WindowState()) << " "
        << form->Active();
    EXPECT_TRUE(WaitFor([&] { return AtItsPlace(); }));
    EXPECT_EQ(edit->Text(), "kept");
    EXPECT_EQ(QSize(form->ClientWidth(), form->ClientHeight()), client);
}

}  // namespace
}  // namespace vcl::testing
