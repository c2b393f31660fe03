// Closing forms: OnCloseQuery, OnClose and the close actions, and the main form's close.
#include <gtest/gtest.h>

#include "support/headless_fixture.h"

namespace vcl {
namespace {

// One row per close action: what OnClose answers and what the form must look like afterwards. For
// a row with Freed set, Visible and State are not compared, as there is no form left to ask.
struct CloseCase {
    const char* Name;
    TCloseAction Action;
    bool Visible;        // after the close
    TWindowState State;  // after the close
    bool Freed;          // once the posted calls ran
};

// GoogleTest prints a failing parameter through this operator, so a failure names its case instead
// of dumping the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const CloseCase& c) {
    return out << c.Name;
}

class CloseAction : public testing::HeadlessTest,
                    public ::testing::WithParamInterface<CloseCase> {};

// The close box is pressed with OnClose answering the row's action, and the outcome is read in two
// steps: straight after the close, and again once the posted calls ran.
TEST_P(CloseAction, IsCarriedOutByTheCloseBox) {
    auto* form = new TForm(Application, TCustomForm::CreateNewTag{});
    form->Show();
    bool destroyed = false;
    // The lambda needs no capture, because GetParam is static. It also checks that the action
    // arrives as caHide, which is what a form gets when its handler leaves the action alone.
    form->OnClose = [](TObject*, TCloseAction& action) {
        EXPECT_EQ(action, caHide) << "the default action";
        action = GetParam().Action;
    };
    form->OnDestroy = [&](TObject*) { destroyed = true; };
    ASSERT_TRUE(input.CloseBox(*form));
    // Even with caFree the form has to outlive its own close, since the code that called OnClose
    // is still working on it. The destruction comes with the next ProcessMessages.
    EXPECT_FALSE(destroyed) << "never during the close itself";
    Application->ProcessMessages();
    EXPECT_EQ(destroyed, GetParam().Freed);
    // After caFree the pointer dangles, so the test must leave before it touches or deletes the
    // form.
    if (destroyed) return;
    EXPECT_EQ(form->Visible(), GetParam().Visible);
    EXPECT_EQ(form->WindowState(), GetParam().State);
    EXPECT_FALSE(Application->Terminated());
    delete form;
}

// caHide and caFree have separate rows because both take the form off the screen, but only caFree
// destroys it; caNone leaves it visible and normal. The generator makes Name the test's suffix, so
// names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Actions, CloseAction,
                         ::testing::Values(CloseCase{"Hide", caHide, false, wsNormal, false},
                                           CloseCase{"Minimize", caMinimize, true, wsMinimized,
                                                     false},
                                           CloseCase{"Free", caFree, false, wsNormal, true},
                                           CloseCase{"None", caNone, true, wsNormal, false}),
                         [](const auto& info) { return String(info.param.Name); });

using Closing = testing::HeadlessTest;

// The query comes first and its refusal ends the close: the log holds "query" alone, and the form
// stays visible.
TEST_F(Closing, OnCloseQueryCanRefuseBeforeOnCloseIsAsked) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    form.Show();
    std::vector<String> events;
    form.OnCloseQuery = [&](TObject*, Boolean& canClose) {
        events.push_back("query");
        canClose = false;
    };
    form.OnClose = [&](TObject*, TCloseAction&) { events.push_back("close"); };
    form.Close();
    EXPECT_EQ(events, std::vector<String>{"query"});
    EXPECT_TRUE(form.Visible());
}

// For the main form caMinimize counts as consent to close. The application terminates and the
// minimizing is not carried out, so WindowState is still wsNormal.
TEST_F(Closing, ClosingTheMainFormEndsTheApplicationWhateverTheAction) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    main->Show();
    main->OnClose = [](TObject*, TCloseAction& action) { action = caMinimize; };
    main->Close();
    EXPECT_TRUE(Application->Terminated());
    EXPECT_EQ(main->WindowState(), wsNormal);
    delete main;
}

// caNone is the answer that keeps the application running. The form survives Close in both main
// form tests, so each deletes it itself.
TEST_F(Closing, TheMainFormStaysWhenOnCloseSaysNone) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    main->Show();
    main->OnClose = [](TObject*, TCloseAction& action) { action = caNone; };
    main->Close();
    EXPECT_FALSE(Application->Terminated());
    delete main;
}

// A minimized form still counts as Visible, so Visible alone does not tell whether a user can
// reach it; AcceptsInput also takes the window state into account.
TEST_F(Closing, AMinimizedFormTakesNoInputUntilRestored) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    form.Show();
    EXPECT_TRUE(input.Minimize(form));
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(input.AcceptsInput(form));
    EXPECT_TRUE(input.Restore(form));
    EXPECT_EQ(form.WindowState(), wsNormal);
    EXPECT_TRUE(input.AcceptsInput(form));
}

// The form is never shown, so the press is refused and OnClose is not called at all.
TEST_F(Closing, AHiddenFormHasNoCloseBox) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    int closes = 0;
    form.OnClose = [&](TObject*, TCloseAction&) { ++closes; };
    EXPECT_FALSE(input.CloseBox(form));
    EXPECT_EQ(closes, 0);
}

// The forms are shown as first, third, second, which differs from the order they were made in.
// Closing second must therefore give third, where going by creation order would give first; hiding
// third then leaves first.
TEST_F(Closing, HidingTheActiveFormActivatesTheOneActiveBeforeIt) {
    TForm first(nullptr, TCustomForm::CreateNewTag{});
    TForm second(nullptr, TCustomForm::CreateNewTag{});
    TForm third(nullptr, TCustomForm::CreateNewTag{});
    first.Show();
    third.Show();
    second.Show();
    second.Close();
    EXPECT_EQ(Screen->ActiveForm(), &third);
    third.Hide();
    EXPECT_EQ(Screen->ActiveForm(), &first);
}

}  // namespace
}  // namespace vcl
