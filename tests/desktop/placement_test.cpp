// Windows under a window manager stay where the model puts them: Left and Top are the
// frame's corner on the screen, and nothing the user does to other windows moves them.
#include <QMenu>
#include <QMenuBar>

#include "desktop_fixture.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

using DesktopPlacement = DesktopTest;

TEST_F(DesktopPlacement, LeftAndTopAreTheFramesCornerAndReadBackAsSet) {
    TForm* form = NewForm(300, 200);
    form->SetBounds(120, 140, 320, 260);
    ShowActive(*form);
    ASSERT_TRUE(WaitFor([&] { return ServerWindow(*form).Frame.topLeft() == QPoint(120, 140); }))
        << "frame at " << ServerWindow(*form).Frame.x() << "," << ServerWindow(*form).Frame.y();
    EXPECT_EQ(form->Left(), 120);
    EXPECT_EQ(form->Top(), 140);
    EXPECT_EQ(form->Width(), 320);
    EXPECT_EQ(form->Height(), 260);
    form->SetBounds(200, 90, 320, 260);
    EXPECT_TRUE(WaitFor([&] { return ServerWindow(*form).Frame.topLeft() == QPoint(200, 90); }));
    EXPECT_EQ(form->Left(), 200);
    EXPECT_EQ(form->Top(), 90);
    delete form;
}

}  // namespace
}  // namespace vcl::testing
