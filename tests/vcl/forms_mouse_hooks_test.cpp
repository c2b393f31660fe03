// Presses that work on every form: the application's mouse hooks see a press before the
// control pressed does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "vcl/extctrls.h"
#include "vcl/forms.h"

namespace vcl {
namespace {

using ::testing::ElementsAre;

// A form with a panel that logs its press, release and click; hooks log theirs.
class MouseHooks : public ::testing::Test {
protected:
    // The form owns the panel, and the panel is large enough for the point (5, 5) that the tests
    // click.
    MouseHooks() {
        panel = new TPanel(form.get());
        panel->SetParent(form.get());
        panel->SetBounds(10, 10, 80, 24);
        panel->OnMouseDown = [this](TObject*, TMouseButton, TShiftState, int, int) {
            log.push_back("down");
        };
        panel->OnMouseUp = [this](TObject*, TMouseButton, TShiftState, int, int) {
            log.push_back("up");
        };
        panel->OnClick = [this](TObject*) { log.push_back("click"); };
    }

    // A hook owned by `owner` that logs `name` and takes presses with Ctrl held.
    void Hook(TComponent* owner, const String& name) {
        // Returning true takes the press; returning false passes it on. The hook lasts as long as
        // its owner, not as long as the form.
        Application->AddMouseHook(owner,
                                  [this, name](TControl&, TMouseButton, TShiftState shift, TPoint) {
                                      log.push_back(name);
                                      return shift.Contains(ssCtrl);
                                  });
    }

    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr, TCustomForm::CreateNewTag{});
    // Kept apart from the form so that a test can end a hook by freeing its owner while the panel
    // still takes presses.
    std::unique_ptr<TComponent> owner = std::make_unique<TComponent>(nullptr);
    TPanel* panel;
    std::vector<String> log;
};

TEST_F(MouseHooks, AHookThatTakesThePressKeepsThePressItsReleaseAndTheClickFromTheControl) {
    Hook(owner.get(), "hook");
    // A click is a press and its release. The hook logs once, so it is asked about the press
    // alone, and the release of a press that was taken goes nowhere.
    panel->InputClick(5, 5, mbLeft, {ssCtrl});
    EXPECT_THAT(log, ElementsAre("hook"));
}

TEST_F(MouseHooks, APressTheHookLeavesGoesOnAsUsual) {
    Hook(owner.get(), "hook");
    panel->InputClick(5, 5);
    // OnClick comes between the two, before OnMouseUp, and the hook is not asked again for the
    // release.
    EXPECT_THAT(log, ElementsAre("hook", "down", "click", "up"));
}

TEST_F(MouseHooks, AHookSeesTheControlTheButtonTheKeysHeldAndThePoint) {
    TControl* pressed = nullptr;
    TMouseButton seenButton = mbLeft;
    TShiftState seenShift;
    TPoint seenAt;
    Application->AddMouseHook(
        owner.get(), [&](TControl& control, TMouseButton which, TShiftState shift, TPoint at) {
            pressed = &control;
            seenButton = which;
            seenShift = shift;
            seenAt = at;
            return true;
        });
    panel->InputMouseDown(mbRight, {ssShift}, 7, 3);
    EXPECT_EQ(pressed, panel);
    EXPECT_EQ(seenButton, mbRight);
    // The pressed button is added to the keys held: the test passes ssShift alone and the hook
    // also sees ssRight.
    EXPECT_EQ(seenShift, (TShiftState{ssShift, ssRight}));
    // The point is in the panel's own coordinates; on the form it would be (17, 13).
    EXPECT_EQ(seenAt, (TPoint{7, 3}));
}

TEST_F(MouseHooks, AHookGoesWithItsOwner) {
    Hook(owner.get(), "hook");
    // Ctrl is held in the click below, so a hook still in place would have kept all three entries
    // out of the log.
    owner.reset();
    panel->InputClick(5, 5, mbLeft, {ssCtrl});
    EXPECT_THAT(log, ElementsAre("down", "click", "up"));
}

}  // namespace
}  // namespace vcl
