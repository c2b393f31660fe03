// Mouse input through the model: presses, releases, clicks and the focus they move.
#include <gtest/gtest.h>

#include <memory>

#include "vcl/forms.h"
#include "vcl/sysutils.h"

namespace vcl {
namespace {

// Each control logs its own mouse events. Tests send input straight to one control, so it does no
// harm that all three share the same bounds. Label1 is a plain TControl and cannot take the focus;
// Edit1 has it once the form is shown.
class Mouse : public ::testing::Test {
protected:
    Mouse() {
        edit1 = Logged<TWinControl>("Edit1");
        edit2 = Logged<TWinControl>("Edit2");
        label = Logged<TControl>("Label1");
        form->Show();
        log.clear();
    }

    template <class T>
    T* Logged(const String& name) {
        auto* control = new T(form.get());
        control->SetName(name);
        control->SetBounds(0, 0, 50, 20);
        control->SetParent(form.get());
        control->OnMouseDown = [this, name](TObject*, TMouseButton button, TShiftState shift,
                                            Integer x, Integer y) {
            // The button is logged as its number, 0 for left and 1 for right; the words after the
            // position show which shift flags the handler received.
            log.push_back(
                Format("down %s %d %d,%d%s%s",
                       {name, static_cast<int>(button), x, y, shift.Contains(ssLeft) ? " left" : "",
                        shift.Contains(ssDouble) ? " double" : ""}));
        };
        control->OnMouseUp = [this, name](TObject*, TMouseButton, TShiftState, Integer, Integer) {
            log.push_back("up " + name);
        };
        control->OnClick = [this, name](TObject*) { log.push_back("click " + name); };
        control->OnDblClick = [this, name](TObject*) { log.push_back("dblclick " + name); };
        return control;
    }

    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr, TCustomForm::CreateNewTag{});
    TWinControl* edit1;
    TWinControl* edit2;
    TControl* label;
    std::vector<String> log;
};

using Log = std::vector<String>;

TEST_F(Mouse, AReleaseOverTheControlClicks) {
    label->InputClick(3, 4);
    // InputClick was given no shift state: the press adds ssLeft itself. OnClick fires before
    // OnMouseUp.
    EXPECT_EQ(log, (Log{"down Label1 0 3,4 left", "click Label1", "up Label1"}));
}

TEST_F(Mouse, AReleaseOutsideTheControlIsNoClick) {
    label->InputMouseDown(mbLeft, {}, 3, 4);
    // 60 lies beyond the width of 50. The release still reaches the label that took the press, but
    // gives no click.
    label->InputMouseUp(mbLeft, {}, 60, 4);
    EXPECT_EQ(log, (Log{"down Label1 0 3,4 left", "up Label1"}));
}

TEST_F(Mouse, OnlyAControlWithClickEventsClicks) {
    label->SetControlStyle(label->ControlStyle() - TControlStyle{csClickEvents});
    label->InputClick(3, 4);
    EXPECT_EQ(log, (Log{"down Label1 0 3,4 left", "up Label1"}));
}

TEST_F(Mouse, TheRightButtonIsNoClick) {
    label->InputClick(1, 1, mbRight);
    EXPECT_EQ(log, (Log{"down Label1 1 1,1", "up Label1"}));
}

TEST_F(Mouse, AReleaseWithoutItsPressIsDropped) {
    label->InputMouseUp(mbLeft, {}, 1, 1);
    label->InputMouseDown(mbLeft, {}, 1, 1);
    // The right button does not end a press of the left one, so this release is dropped like the
    // first, which had no press at all.
    label->InputMouseUp(mbRight, {}, 1, 1);
    EXPECT_EQ(log, (Log{"down Label1 0 1,1 left"}));
}

TEST_F(Mouse, ADoubleClickIsAClickThenADoublePress) {
    // OnDblClick comes before the second press, and the second release brings no further OnClick.
    label->InputDblClick(2, 2);
    EXPECT_EQ(log, (Log{"down Label1 0 2,2 left", "click Label1", "up Label1", "dblclick Label1",
                        "down Label1 0 2,2 left double", "up Label1"}));
}

TEST_F(Mouse, APressTracksTheLeftButtonInTheControlState) {
    label->InputMouseDown(mbLeft, {}, 1, 1);
    EXPECT_TRUE(label->ControlState().Contains(csLButtonDown));
    label->InputMouseUp(mbLeft, {}, 1, 1);
    EXPECT_FALSE(label->ControlState().Contains(csLButtonDown));
}

TEST_F(Mouse, APressOnAWindowedControlMovesTheFocusFirst) {
    edit2->OnEnter = [&](TObject*) { log.push_back("enter Edit2"); };
    edit2->InputClick(1, 1);
    EXPECT_EQ(log, (Log{"enter Edit2", "down Edit2 0 1,1 left", "click Edit2", "up Edit2"}));
    EXPECT_TRUE(edit2->Focused());
}

TEST_F(Mouse, APressWhoseFocusMoveIsRefusedIsDroppedWithItsRelease) {
    edit1->SetFocus();
    edit1->OnExit = [&](TObject*) { edit1->SetFocus(); };
    // The exit handler of Edit1 takes the focus back, so Edit2 never gets the press. Its release
    // then has no press to belong to and is dropped too, which leaves the log empty.
    edit2->InputClick(1, 1);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(edit1->Focused());
}

TEST_F(Mouse, APressOnAControlOfAnInactiveFormActivatesIt) {
    TForm other(nullptr, TCustomForm::CreateNewTag{});
    other.Show();
    ASSERT_EQ(Screen->ActiveForm(), &other);
    // The press activates the form although a label takes no focus, and the same press is not used
    // up by that: it goes on to a full click.
    label->InputClick(1, 1);
    EXPECT_EQ(Screen->ActiveForm(), form.get());
    EXPECT_EQ(log, (Log{"down Label1 0 1,1 left", "click Label1", "up Label1"}));
}

}  // namespace
}  // namespace vcl
