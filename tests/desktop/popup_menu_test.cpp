// Pop-up menus under real input: the X server's right click opens a control's menu
// where the pointer is, a click on a command runs it, and Escape closes the menu.
#include <QApplication>
#include <QMenu>

#include "desktop_fixture.h"
#include "vcl/extctrls.h"
#include "vcl/menus.h"

namespace vcl::testing {
namespace {

class DesktopPopupMenu : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        form = NewForm(260, 160);
        form->SetBounds(140, 120, 280, 200);
        panel = Add<TPanel>(form, 20, 20, 200, 100);
        popup = new TPopupMenu(form);
        for (const char* caption : {"&Copy", "&Paste"}) {
            auto* item = new TMenuItem(form);
            item->SetCaption(caption);
            item->OnClick = [this, caption](TObject*) { chosen.push_back(caption); };
            popup->Items()->Add(item);
        }
        panel->SetPopupMenu(popup);
        ShowActive(*form);
    }
    void TearDown() override { delete form; }

    static QMenu* OpenMenu() { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }
    // A right click at `at` of the panel; the native menu that it opened, or nil.
    QMenu* RightClick(QPoint at) {
        ClickAt(OnScreen(*Widget(*panel), at), 3);
        return WaitFor([] { return OpenMenu() && OpenMenu()->isVisible(); }) ? OpenMenu() : nullptr;
    }

    TForm* form = nullptr;
    TPanel* panel = nullptr;
    TPopupMenu* popup = nullptr;
    std::vector<String> chosen;
};

TEST_F(DesktopPopupMenu, ARightClickOpensTheMenuAtThePointerAndAClickChoosesACommand) {
    const QPoint at(60, 40);
    QMenu* menu = RightClick(at);
    ASSERT_NE(menu, nullptr);
    EXPECT_TRUE(popup->IsOpen());
    EXPECT_EQ(popup->PopupComponent(), panel);
    // Where the window manager put the frame decides the last pixels; the menu opens by
    // the pointer.
    const QPoint pointer = OnScreen(*Widget(*panel), at);
    EXPECT_LE((menu->geometry().topLeft() - pointer).manhattanLength(), 40)
        << menu->geometry().x() << "," << menu->geometry().y();

    const QRect paste = menu->actionGeometry(menu->actions().at(1));
    ClickAt(menu->mapToGlobal(paste.center()));
    ASSERT_TRUE(WaitFor([&] { return !chosen.empty(); }));
    EXPECT_EQ(chosen, std::vector<String>{"&Paste"});
    EXPECT_FALSE(popup->IsOpen());
    EXPECT_TRUE(WaitFor([] { return OpenMenu() == nullptr; }));
}

TEST_F(DesktopPopupMenu, EscapeClosesTheMenuWithoutAChoice) {
    ASSERT_NE(RightClick(QPoint(80, 50)), nullptr);
    Key("Escape");
    ASSERT_TRUE(WaitFor([&] { return !popup->IsOpen(); }));
    EXPECT_TRUE(WaitFor([] { return OpenMenu() == nullptr; }));
    EXPECT_TRUE(chosen.empty());
}

}  // namespace
}  // namespace vcl::testing
