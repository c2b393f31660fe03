// Push buttons, check boxes, radio buttons and group boxes.
#include <gtest/gtest.h>

#include "stdctrls_fixture.h"
#include "vcl/stdctrls.h"

namespace vcl::stdctrls_test {
namespace {

using ButtonTest = ControlsTest;

// The handler reads the form's result while the click is still running, so this holds only if the
// button stores mrRetry before it calls OnClick.
TEST_F(ButtonTest, AClickSetsTheFormsModalResultThenRunsOnClick) {
    auto* button = Make<TButton>();
    button->SetModalResult(mrRetry);
    TModalResult seen = mrNone;
    button->OnClick = [&](TObject*) { seen = form.ModalResult(); };
    ASSERT_TRUE(input.Click(*button));
    EXPECT_EQ(seen, mrRetry);
}

TEST_F(ButtonTest, AButtonWithAResultEndsAModalForm) {
    TForm dialog{nullptr, TForm::CreateNewTag{}};
    auto* ok = new TButton(&dialog);
    ok->SetParent(&dialog);
    ok->SetModalResult(mrOk);
    // The callback is registered before ShowModal because the click that ends the dialog has to
    // happen while that call is still running.
    headless.OnNextModal([&](TCustomForm& shown) {
        EXPECT_EQ(&shown, &dialog);
        EXPECT_TRUE(input.Click(*ok));
    });
    EXPECT_EQ(dialog.ShowModal(), mrOk);
}

TEST_F(ButtonTest, TheMouseAndTheSpaceBarClickButNotWhenTheFocusIsRefused) {
    auto* button = Make<TButton>();
    int clicks = 0;
    button->OnClick = [&](TObject*) { ++clicks; };
    input.Click(*button);
    input.PressKey(VK_SPACE);
    input.TypeText(" ");
    // Three inputs make two clicks: the mouse gives one, and the space key press and the typed
    // space together give the other.
    EXPECT_EQ(clicks, 2);
    // A release away from the button is no click.
    button->InputMouseDown(mbLeft, {ssLeft}, 5, 5);
    button->InputMouseUp(mbLeft, {}, 500, 5);
    EXPECT_EQ(clicks, 2);
    auto* edit = Make<TEdit>();
    edit->SetFocus();
    // Leaving the edit puts the focus straight back, so the button cannot take it and the click is
    // dropped.
    edit->OnExit = [&](TObject*) { edit->SetFocus(); };
    button->InputClick(5, 5);
    EXPECT_EQ(clicks, 2);
    button->SetEnabled(false);
    // Lifting the refusal leaves the disabled state as the only thing that can stop the last
    // click.
    edit->OnExit = nullptr;
    button->InputClick(5, 5);
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, DefaultTellsThePeer) {
    auto* button = Make<TButton>();
    // The count is taken beforehand and compared by difference, so notifications from creating the
    // button do not matter.
    const int styles = Told(*button, TChange::Style);
    button->SetDefault(true);
    EXPECT_TRUE(button->Default());
    EXPECT_EQ(Told(*button, TChange::Style), styles + 1);
}

// Records the state that each OnClick sees, so one comparison checks the number of events, their
// order and that the state was updated before the handler ran. The box is created by its member
// initializer, which runs before the constructor body attaches the handler.
class CheckBoxTest : public ControlsTest {
protected:
    CheckBoxTest() {
        box->OnClick = [this](TObject*) { states.push_back(box->State()); };
    }
    TCheckBox* box = Make<TCheckBox>();
    std::vector<TCheckBoxState> states;
};

TEST_F(CheckBoxTest, AClickTogglesAndRunsOnClick) {
    input.Click(*box);
    input.Click(*box);
    EXPECT_EQ(states, (std::vector<TCheckBoxState>{cbChecked, cbUnchecked}));
}

// The cycle from unchecked is grayed, checked, unchecked, so three clicks lead back to the start.
TEST_F(CheckBoxTest, WithAllowGrayedAClickPassesThroughGrayed) {
    box->SetAllowGrayed(true);
    for (int i = 0; i < 3; ++i) input.Click(*box);
    EXPECT_EQ(states, (std::vector<TCheckBoxState>{cbGrayed, cbChecked, cbUnchecked}));
}

TEST_F(CheckBoxTest, CheckingFromCodeRunsOnClickOncePerChangeAndTellsThePeer) {
    const int told = Told(*box, TChange::State);
    box->SetChecked(true);
    // Repeating the present value is no change: it runs no handler and tells the peer nothing,
    // which is why two events and two notifications come from three calls.
    box->SetChecked(true);
    box->SetState(cbGrayed);
    EXPECT_FALSE(box->Checked());
    EXPECT_EQ(states, (std::vector<TCheckBoxState>{cbChecked, cbGrayed}));
    EXPECT_EQ(Told(*box, TChange::State), told + 2);
}

TEST_F(ControlsTest, CheckingARadioButtonUnchecksItsSiblingsOnly) {
    auto* group = Make<TGroupBox>();
    auto* a = Make<TRadioButton>(group);
    auto* b = Make<TRadioButton>(group);
    auto* elsewhere = Make<TRadioButton>();
    elsewhere->SetChecked(true);
    EventLog log;
    a->OnClick = log.Notify("a");
    b->OnClick = log.Notify("b");
    a->SetChecked(true);
    ASSERT_TRUE(input.Click(*b));
    // Clicking the button that is already checked adds no event, and neither did a losing its
    // check to b, so the log holds one entry for each.
    input.Click(*b);
    EXPECT_FALSE(a->Checked());
    EXPECT_TRUE(b->Checked());
    EXPECT_TRUE(elsewhere->Checked());
    EXPECT_EQ(log.events, (std::vector<String>{"a", "b"}));
    // The tab stop moves with the check, so Tab reaches the group at its checked button.
    EXPECT_FALSE(a->TabStop());
    EXPECT_TRUE(b->TabStop());
}

TEST_F(ControlsTest, AGroupBoxLaysOutItsChildrenInsideItsFrameAndCaption) {
    auto* group = Make<TGroupBox>();
    group->SetBounds(0, 0, 185, 105);
    auto* inside = Make<TCustomControl>(group);
    inside->SetAlign(alClient);
    // The frame takes 2 on each side and the caption 13 more at the top, so the child gets (2, 15,
    // 183, 103).
    EXPECT_EQ(inside->BoundsRect(), Rect(2, 13 + 2, 185 - 2, 105 - 2));
    // A taller font raises the caption from 13 to 18, and the child must move from 15 to 20
    // without being aligned again by hand.
    group->Font()->SetHeight(-16);
    EXPECT_EQ(inside->Top(), 18 + 2);
}

}  // namespace
}  // namespace vcl::stdctrls_test
