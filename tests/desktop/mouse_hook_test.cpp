// The application's mouse hooks under real input: a Ctrl+Shift+click of the X server
// reaches the hook with those keys held, and the hook keeps it from the button.
#include "desktop_fixture.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

using DesktopMouseHook = DesktopTest;

TEST_F(DesktopMouseHook, ACtrlShiftClickTheHookTakesNeverReachesTheButton) {
    TForm* form = NewForm(240, 120);
    form->SetBounds(120, 100, 260, 160);
    auto* button = Add<TButton>(form, 40, 30, 120, 40);
    int clicks = 0;
    button->OnClick = [&clicks](TObject*) { ++clicks; };
    std::vector<TShiftState> taken;
    Application->AddMouseHook(form, [&](TControl& control, TMouseButton, TShiftState shift,
                                        TPoint) {
        const bool pick = &control == button && shift.Contains(ssCtrl) && shift.Contains(ssShift);
        if (pick) taken.push_back(shift);
        return pick;
    });
    ShowActive(*form);
    const QPoint centre = OnScreen(*Widget(*button), QPoint(60, 20));

    ClickAt(centre, "ctrl+shift");
    ASSERT_TRUE(WaitFor([&] { return !taken.empty(); }));
    const TShiftState watched{ssCtrl, ssShift, ssAlt, ssLeft};
    EXPECT_EQ(taken.front() * watched, (TShiftState{ssCtrl, ssShift, ssLeft}));
    // Moved a little: xdotool's mousemove --sync waits for the pointer to move.
    ClickAt(centre + QPoint(4, 0));
    ASSERT_TRUE(WaitFor([&] { return clicks > 0; }));
    EXPECT_EQ(clicks, 1) << "only the plain click reached the button";
    EXPECT_EQ(taken.size(), 1u);
    delete form;
}

}  // namespace
}  // namespace vcl::testing
