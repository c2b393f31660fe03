// The screen on the headless widget set: cursor, size, metrics and the active form.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/headless_fixture.h"

namespace vcl {
namespace {

using ScreenTest = testing::HeadlessTest;

// The third call repeats the value already set and still shows up in the history: SetCursor passes
// on repeats instead of dropping them.
TEST_F(ScreenTest, EveryCursorSetReachesTheWidgetSetInOrder) {
    Screen->SetCursor(crHourGlass);
    Screen->SetCursor(crDefault);
    Screen->SetCursor(crDefault);
    EXPECT_EQ(Screen->Cursor(), crDefault);
    EXPECT_EQ(headless.CursorHistory(), (std::vector<TCursor>{crHourGlass, crDefault, crDefault}));
}

// The size is asked of the widget set at each call, so a change of the screen shows at once.
TEST_F(ScreenTest, TheSizeIsTheWidgetSetsScreen) {
    EXPECT_EQ(Screen->Width(), 1024);
    EXPECT_EQ(Screen->Height(), 768);
    headless.SetScreenSize(1023, 700);
    EXPECT_EQ(Screen->Width(), 1023);
    EXPECT_EQ(Screen->Height(), 700);
}

// A screen size and where a form of fixed size must end up on it.
struct CentreCase {
    int ScreenWidth;
    int ScreenHeight;
    TRect Expected;  // of a 250 x 300 form
};

class ScreenCentre : public testing::HeadlessTest,
                     public ::testing::WithParamInterface<CentreCase> {};

// The position takes effect in Show, not in SetPosition. On 1024 x 768 the left edge is (1024 -
// 250) / 2 = 387 and the top (768 - 300) / 2 = 234; on a width of 1023 the half pixel is dropped
// and gives 386.
TEST_P(ScreenCentre, PlacesTheFormInTheMiddleWhenItIsFirstShown) {
    headless.SetScreenSize(GetParam().ScreenWidth, GetParam().ScreenHeight);
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    form.SetBounds(5, 5, 250, 300);
    form.SetPosition(poScreenCenter);
    EXPECT_EQ(form.Left(), 5) << "not before it is shown";
    form.Show();
    EXPECT_EQ(form.BoundsRect(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenCentre,
                         ::testing::Values(CentreCase{1024, 768, Bounds(387, 234, 250, 300)},
                                           CentreCase{1023, 768, Bounds(386, 234, 250, 300)},
                                           // larger than the screen: as large as it
                                           CentreCase{200, 100, Bounds(0, 0, 200, 100)}),
                         [](const ::testing::TestParamInfo<CentreCase>& info) {
                             return "Screen" + std::to_string(info.param.ScreenWidth) + "x" +
                                    std::to_string(info.param.ScreenHeight);
                         });

// Each form leaves its place, its size or both to the window system; the places cascade
// a title bar and frame (23 pixels) apart, past the forms shown there.
TEST_F(ScreenTest, DefaultPositionsCascadeAndDefaultSizesAreThreeQuartersOfTheScreen) {
    // The order of the cases matters, as each form stays shown for the later ones. The default
    // size is 1024 * 3/4 = 768 by 768 * 3/4 = 576. The size-only form stays at (5, 5) and uses up
    // no place, so the fourth form gets the third place, 2 * 23 = 46.
    const struct {
        TPosition position;
        TRect expected;  // of a 250 x 300 form designed at (5, 5)
    } cases[] = {{poDefault, Bounds(0, 0, 768, 576)},
                 {poDefaultPosOnly, Bounds(23, 23, 250, 300)},
                 {poDefaultSizeOnly, Bounds(5, 5, 768, 576)},
                 {poDefault, Bounds(46, 46, 768, 576)},
                 {poDesigned, Bounds(5, 5, 250, 300)}};
    // Keeps the forms alive and shown past their turn in the loop; a form that went away would
    // give its place back.
    std::vector<std::unique_ptr<TForm>> forms;
    for (const auto& c : cases) {
        auto& form =
            forms.emplace_back(std::make_unique<TForm>(nullptr, TCustomForm::CreateNewTag{}));
        form->SetBounds(5, 5, 250, 300);
        form->SetPosition(c.position);
        form->Show();
        EXPECT_EQ(form->BoundsRect(), c.expected)
            << GetEnumName(TypeInfoOf<TPosition>(), c.position);
    }
    // Hiding the first form frees (0, 0), and the next default position takes it instead of going
    // on to 69.
    forms.front()->Hide();
    TForm again(nullptr, TCustomForm::CreateNewTag{});
    again.SetPosition(poDefaultPosOnly);
    again.Show();
    EXPECT_EQ(again.Left(), 0) << "the first place is free again";
}

// Until SetWorkArea is called the work area follows the screen size. Passing a rectangle that
// reaches past the screen edge changes nothing in the answer, and the height is 560 - 30 = 530.
TEST_F(ScreenTest, TheWorkAreaIsTheWidgetSetsAndTheWholeScreenUntilItSaysOtherwise) {
    EXPECT_EQ(Screen->WorkAreaRect(), Rect(0, 0, 1024, 768));
    headless.SetScreenSize(800, 600);
    EXPECT_EQ(Screen->WorkAreaRect(), Rect(0, 0, 800, 600));
    headless.SetWorkArea(Rect(0, 30, 800, 560));
    EXPECT_EQ(Screen->WorkAreaRect(Bounds(700, 500, 300, 300)), Rect(0, 30, 800, 560));
    EXPECT_EQ(Screen->WorkAreaLeft(), 0);
    EXPECT_EQ(Screen->WorkAreaTop(), 30);
    EXPECT_EQ(Screen->WorkAreaWidth(), 800);
    EXPECT_EQ(Screen->WorkAreaHeight(), 530);
}

// The border style decides what happens to a form larger than the work area: a sizeable one is cut
// down to it, one of fixed size keeps its size.
struct WorkAreaCase {
    const char* name;
    TFormBorderStyle border;
    TRect bounds;
    TRect expected;  // in a work area of (0, 30) to (800, 560)
};

class ShownIntoTheWorkArea : public testing::HeadlessTest,
                             public ::testing::WithParamInterface<WorkAreaCase> {};

// Only the side that sticks out is corrected. Off the right: 584 + 432 = 1016 passes 800, so the
// left becomes 800 - 432 = 368 and the top stays. Off the bottom: 400 + 200 passes 560, so the top
// becomes 360. A fixed dialog too large to fit is lined up with the top left corner, (0, 30).
TEST_P(ShownIntoTheWorkArea, MovesAFormAsLittleAsBringsItIn) {
    headless.SetScreenSize(800, 600);
    headless.SetWorkArea(Rect(0, 30, 800, 560));
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    form.SetBorderStyle(GetParam().border);
    form.SetBoundsRect(GetParam().bounds);
    form.Show();
    EXPECT_EQ(form.BoundsRect(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Places, ShownIntoTheWorkArea,
    ::testing::Values(WorkAreaCase{"Inside", bsSizeable, Bounds(100, 40, 300, 200),
                                   Bounds(100, 40, 300, 200)},
                      WorkAreaCase{"OffTheRight", bsSizeable, Bounds(584, 100, 432, 200),
                                   Bounds(368, 100, 432, 200)},
                      WorkAreaCase{"OffTheBottom", bsSingle, Bounds(10, 400, 300, 200),
                                   Bounds(10, 360, 300, 200)},
                      WorkAreaCase{"UnderThePanelAbove", bsSizeable, Bounds(-20, 0, 300, 200),
                                   Bounds(0, 30, 300, 200)},
                      WorkAreaCase{"LargerAndSizeable", bsSizeable, Bounds(50, 50, 900, 700),
                                   Bounds(0, 30, 800, 530)},
                      WorkAreaCase{"LargerAndOfFixedSize", bsDialog, Bounds(50, 50, 900, 700),
                                   Bounds(0, 30, 900, 700)}),
    [](const ::testing::TestParamInfo<WorkAreaCase>& info) { return info.param.name; });

// Bringing in happens at Show, so SetLeft on a shown form is taken as it is. After hiding and
// showing again, 900 + 300 passes 1024 and the left becomes 724.
TEST_F(ScreenTest, EachShowBringsTheFormBackIntoTheWorkArea) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    form.SetBounds(10, 10, 300, 200);
    form.Show();
    form.SetLeft(900);
    EXPECT_EQ(form.Left(), 900) << "a shown form goes where it is put";
    form.Hide();
    form.Show();
    EXPECT_EQ(form.Left(), 724);
    form.SetPosition(poScreenCenter);
    EXPECT_EQ(form.BoundsRect(), Bounds(362, 284, 300, 200));
    // Back to poDesigned first, so that poScreenCenter below is a change again. A width of 2000
    // would centre at -488; the form is then moved to 0 and cut to 1024.
    form.SetPosition(poDesigned);
    form.SetBounds(-500, 10, 2000, 200);
    form.SetPosition(poScreenCenter);
    EXPECT_EQ(form.BoundsRect(), Bounds(0, 284, 1024, 200)) << "centred, then brought in";
}

// Both forms lie outside the screen and are left there: a maximized form keeps the bounds it was
// given, and an embedded form's Left counts from its host, not from the screen.
TEST_F(ScreenTest, AMaximizedOrAnEmbeddedFormStaysWhereItIs) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    form.SetBounds(2000, 10, 300, 200);
    form.SetWindowState(wsMaximized);
    form.Show();
    EXPECT_EQ(form.Left(), 2000);
    TForm host(nullptr, TCustomForm::CreateNewTag{});
    TForm inner(nullptr, TCustomForm::CreateNewTag{});
    inner.SetParent(&host);
    inner.SetBounds(2000, 10, 300, 200);
    host.Show();
    inner.Show();
    EXPECT_EQ(inner.Left(), 2000);
}

// Caption and frame, 19 + 4, make up the 23 pixels by which default positions cascade.
TEST_F(ScreenTest, MetricsAreTheClassicDesktopOnes) {
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), 16);
    EXPECT_EQ(GetSystemMetrics(SM_CYCAPTION), 19);
    EXPECT_EQ(GetSystemMetrics(SM_CYMENU), 19);
    EXPECT_EQ(GetSystemMetrics(SM_CXFRAME), 4);
    EXPECT_EQ(GetSystemMetrics(SM_CXDLGFRAME), 3);
    EXPECT_EQ(GetSystemMetrics(SM_CXEDGE), 2);
    EXPECT_EQ(GetSystemMetrics(SM_CXSHEETINSET), 4);
    EXPECT_EQ(headless.Name(), "Headless");
}

// The second first.Show() finds the form shown already, so it gives no "show first" and only moves
// the activation. Hiding `second` when it is not active gives no deactivation.
TEST_F(ScreenTest, ShowingAFormRunsOnShowThenMovesTheActivation) {
    // Declared before the forms, because their handlers keep a reference to it; the name is
    // captured by copy, as it ends with its turn of the loop.
    std::vector<String> events;
    TForm first(nullptr, TCustomForm::CreateNewTag{});
    TForm second(nullptr, TCustomForm::CreateNewTag{});
    for (TForm* form : {&first, &second}) {
        const String name = form == &first ? "first" : "second";
        form->OnShow = [&events, name](TObject*) { events.push_back("show " + name); };
        form->OnActivate = [&events, name](TObject*) { events.push_back("activate " + name); };
        form->OnDeactivate = [&events, name](TObject*) { events.push_back("deactivate " + name); };
        form->OnHide = [&events, name](TObject*) { events.push_back("hide " + name); };
    }
    first.Show();
    second.Show();
    first.Show();
    second.Hide();
    EXPECT_EQ(events, (std::vector<String>{"show first", "activate first", "show second",
                                           "deactivate first", "activate second",
                                           "deactivate second", "activate first", "hide second"}));
    EXPECT_EQ(Screen->ActiveForm(), &first);
    EXPECT_TRUE(first.Active());
}

// The inner block destroys `second` while it is active and still shown, and the activation must
// fall back to `first`.
TEST_F(ScreenTest, FreeingTheActiveFormActivatesTheOneBefore) {
    TForm first(nullptr, TCustomForm::CreateNewTag{});
    first.Show();
    {
        TForm second(nullptr, TCustomForm::CreateNewTag{});
        second.Show();
    }
    EXPECT_EQ(Screen->ActiveForm(), &first);
}

// Paths follow ownership: Helper belongs to the panel, so "MainForm.Helper" finds nothing though
// the panel is on that form. Case does not matter, data modules are roots like forms, and an empty
// name at any place makes the path fail.
TEST_F(ScreenTest, FindsComponentsByTheirPathOfNames) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    form.SetName("MainForm");
    auto* panel = new TWinControl(&form);
    panel->SetName("Panel1");
    auto* owned = new TComponent(panel);
    owned->SetName("Helper");
    TDataModule module(nullptr, TDataModule::CreateNewTag{});
    module.SetName("Data");
    auto* inModule = new TComponent(&module);
    inModule->SetName("Query1");
    EXPECT_EQ(input.FindComponent("MainForm"), &form);
    EXPECT_EQ(input.FindControl("mainform.panel1"), panel);
    EXPECT_EQ(input.FindComponent("MainForm.Panel1.Helper"), owned);
    EXPECT_EQ(input.FindControl("MainForm.Panel1.Helper"), nullptr) << "not a control";
    EXPECT_EQ(input.FindComponent("Data.Query1"), inModule);
    for (const char* missing : {"", "Other", "MainForm.", "MainForm..Panel1", "MainForm.Helper"})
        EXPECT_EQ(input.FindComponent(missing), nullptr) << missing;
}

}  // namespace
}  // namespace vcl
