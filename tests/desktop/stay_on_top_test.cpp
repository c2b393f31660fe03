// Staying on top is a hint on the window as it is: the window is not made again, so
// it keeps its place, its size and the focus, and the menu's check mark follows.
#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "desktop_fixture.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

using DesktopStayOnTop = DesktopTest;

TEST_F(DesktopStayOnTop, TheMenuCommandTogglesTheHintOnTheSameWindowWithItsCheckMark) {
    TForm* form = NewForm(300, 200);
    form->SetBounds(180, 100, 320, 260);
    auto* menu = new TMainMenu(form);
    auto* options = new TMenuItem(form);
    options->SetCaption("&Options");
    auto* topMost = new TMenuItem(form);
    topMost->SetCaption("&TopMost");
    // The handler flips the item's own check first and reads it back, so check and style cannot
    // disagree: a first click turns false into true and asks for fsStayOnTop, a second one gives
    // fsNormal.
    topMost->OnClick = [&](TObject*) {
        topMost->SetChecked(!topMost->Checked());
        form->SetFormStyle(topMost->Checked() ? fsStayOnTop : fsNormal);
    };
    options->Add(topMost);
    menu->Items()->Add(options);
    form->SetMenu(menu);
    auto* edit = Add<TEdit>(form, 8, 8, 150, 21);
    ShowActive(*form);
    form->FocusControl(edit);
    QWidget* window = Widget(*form);
    // The native id is taken before the first toggle, because a window made again would come back
    // with another one.
    const WId id = window->winId();
    const QPoint corner(180, 100);
    // The window manager places the window in its own time. Reading the frame before it stands at
    // (180, 100) would give the loop a passing position to compare against.
    ASSERT_TRUE(WaitFor([&] { return ServerWindow(*form).Frame.topLeft() == corner; }));
    const QRect frame = ServerWindow(*form).Frame;
    auto* bar = window->findChild<QMenuBar*>();
    QAction* title = bar->actions().at(0);
    // Two rounds through the real menu, switching the hint on and then off. The popup must be
    // visible before its item is clicked, since the item's screen position is taken from the open
    // menu.
    for (const bool checked : {true, false}) {
        ClickAt(bar->mapToGlobal(bar->actionGeometry(title).center()));
        ASSERT_TRUE(WaitFor([&] { return title->menu()->isVisible(); }));
        QAction* item = title->menu()->actions().at(0);
        ClickAt(title->menu()->mapToGlobal(title->menu()->actionGeometry(item).center()));
        // The server takes up the hint after the click has returned, so this is polled; the checks
        // on the item, the id and the frame follow once it has arrived.
        EXPECT_TRUE(WaitFor([&] { return ServerWindow(*form).Above == checked; })) << checked;
        EXPECT_EQ(topMost->Checked(), checked);
        EXPECT_EQ(item->isChecked(), checked) << "the check mark";
        EXPECT_EQ(window->winId(), id) << "the window was made again";
        EXPECT_EQ(ServerWindow(*form).Frame, frame);
        EXPECT_TRUE(WaitFor([&] { return form->Active() && edit->Focused() && window->isActiveWindow(); }));
    }
    delete form;
}

}  // namespace
}  // namespace vcl::testing
