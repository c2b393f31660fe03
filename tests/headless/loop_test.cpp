// The message loop: posted calls, the application's dispatch of exceptions, and Run.
#include <gtest/gtest.h>

#include <string_view>

#include "support/headless_fixture.h"
#include "vcl/extctrls.h"
#include "vcl/sysutils.h"

namespace vcl {
namespace {

using Loop = testing::HeadlessTest;
using Texts = std::vector<String>;

// A round runs the calls that were waiting when it began. "first" posts another call while it
// runs, so that one is left pending behind "second" and needs a second ProcessMessages; this keeps
// a call that posts itself again from holding a round forever.
TEST_F(Loop, PostedCallsRunInOrderAndWhatTheyPostWaitsForTheNextRound) {
    Texts ran;
    headless.Post([&] {
        ran.push_back("first");
        headless.Post([&] { ran.push_back("posted by first"); });
    });
    headless.Post([&] { ran.push_back("second"); });
    Application->ProcessMessages();
    EXPECT_EQ(ran, (Texts{"first", "second"}));
    EXPECT_EQ(headless.PendingCalls(), 1);
    Application->ProcessMessages();
    EXPECT_EQ(ran, (Texts{"first", "second", "posted by first"}));
}

// Each posted call is guarded on its own: the first one throws, its message is shown in an error
// box, and the second still runs in the same round.
TEST_F(Loop, AnExceptionInAPostedCallIsShownAndTheNextCallStillRuns) {
    bool ran = false;
    headless.Post([] { throw EConvertError("'x' is not a valid integer value"); });
    headless.Post([&] { ran = true; });
    Application->ProcessMessages();
    EXPECT_TRUE(ran);
    ASSERT_EQ(headless.MessageBoxes().size(), 1u);
    const THeadlessMessageBox& shown = headless.MessageBoxes()[0];
    EXPECT_EQ(shown.Text, "'x' is not a valid integer value.");
    EXPECT_EQ(shown.Caption, Application->Title());
    EXPECT_EQ(shown.Type, mtError);
    EXPECT_EQ(shown.Buttons, TMsgDlgButtons{mbOK});
    EXPECT_EQ(shown.Result, mrOk);
}

// An exception's message and the text the box must show for it.
struct SentenceCase {
    const char* Message;
    const char* Shown;
};

class ShownMessage : public testing::HeadlessTest,
                     public ::testing::WithParamInterface<SentenceCase> {};

// Dispatch catches what its call throws and shows it, so no loop is needed here; the box is
// recorded by the time Dispatch returns.
TEST_P(ShownMessage, EndsAsASentence) {
    Application->Dispatch([] { throw Exception(GetParam().Message); });
    ASSERT_EQ(headless.MessageBoxes().size(), 1u);
    EXPECT_EQ(headless.MessageBoxes()[0].Text, GetParam().Shown);
}

// A full stop is added when the message has no end mark of its own: "Not a number" gains one,
// while "Done.", "Really?" and the one with the exclamation mark stay as they are. An empty
// message stays empty rather than becoming a lone full stop.
INSTANTIATE_TEST_SUITE_P(
    Endings, ShownMessage,
    ::testing::Values(SentenceCase{"Not a number", "Not a number."}, SentenceCase{"Done.", "Done."},
                      SentenceCase{"Only one debugger, please!", "Only one debugger, please!"},
                      SentenceCase{"Really?", "Really?"}, SentenceCase{"", ""}),
    [](const ::testing::TestParamInfo<SentenceCase>& info) {
        // The messages hold spaces and punctuation, which test names may not, so the name comes
        // from the last character. Two cases with the same kind of ending would clash.
        const std::string_view message = info.param.Message;
        // Must come before the switch, as back() on an empty view is undefined.
        if (message.empty()) return "Empty";
        switch (message.back()) {
            case '.':
                return "EndingInAFullStop";
            case '!':
                return "EndingInAnExclamationMark";
            case '?':
                return "EndingInAQuestionMark";
            default:
                return "EndingInALetter";
        }
    });

TEST_F(Loop, TheMessageBoxTakesTheApplicationTitleAsCaption) {
    const String title = Application->Title();
    Application->SetTitle("Demo");
    Application->Dispatch([] { throw std::runtime_error("plain"); });
    // Restored before the first ASSERT, which could leave the test early and let the title "Demo"
    // leak into others.
    Application->SetTitle(title);
    ASSERT_EQ(headless.MessageBoxes().size(), 1u);
    EXPECT_EQ(headless.MessageBoxes()[0].Caption, "Demo");
    EXPECT_EQ(headless.MessageBoxes()[0].Text, "plain.");
}

// With OnException set no box appears, and the handler receives the raw text without the added
// full stop. The sender is the Application itself.
TEST_F(Loop, OnExceptionReplacesTheMessageAndHearsEveryKindOfException) {
    Texts heard;
    TObject* from = nullptr;
    Application->OnException = [&](TObject* sender, const std::exception& error) {
        from = sender;
        heard.push_back(error.what());
    };
    Application->Dispatch([] { throw EListError("List index out of bounds (3)"); });
    Application->Dispatch([] { throw std::logic_error("logic"); });
    Application->Dispatch([] { throw 42; });
    EXPECT_EQ(heard, (Texts{"List index out of bounds (3)", "logic", "Unknown exception"}));
    EXPECT_EQ(from, Application);
    EXPECT_TRUE(headless.MessageBoxes().empty());
}

// The handler's own exception must not escape from Dispatch or call the handler again. It is shown
// in a box, and "first" is not shown.
TEST_F(Loop, AnOnExceptionThatRaisesHasItsOwnExceptionShown) {
    Application->OnException = [](TObject*, const std::exception&) {
        throw Exception("handler failed");
    };
    Application->Dispatch([] { throw Exception("first"); });
    ASSERT_EQ(headless.MessageBoxes().size(), 1u);
    EXPECT_EQ(headless.MessageBoxes()[0].Text, "handler failed.");
}

// No exception is being handled at this point, so there is nothing to report and the call must
// return quietly.
TEST_F(Loop, HandleExceptionOutsideACatchDoesNothing) {
    Application->HandleException(nullptr);
    EXPECT_TRUE(headless.MessageBoxes().empty());
}

// Nothing here calls Show: Run does it, which the first tick confirms. The third tick closes the
// main form, and that ends the loop with exactly three ticks counted.
TEST_F(Loop, RunShowsTheMainFormAndEndsWhenItCloses) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    auto* timer = new TTimer(main);
    timer->SetInterval(1000);
    int ticks = 0;
    timer->SetOnTimer([&](TObject*) {
        EXPECT_TRUE(main->Visible());
        if (++ticks == 3) main->Close();
    });
    Application->Run();
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(Application->Terminated());
    delete main;
}

// The main form is released as soon as it is shown. Run returns because no main form is left, with
// Terminated still false, and the form is already gone, so this test must not delete it.
TEST_F(Loop, RunEndsWhenTheMainFormIsFreed) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    main->OnShow = [&](TObject*) { main->Release(); };
    Application->Run();
    EXPECT_EQ(Application->MainForm(), nullptr);
    EXPECT_FALSE(Application->Terminated());
}

TEST_F(Loop, AnExceptionInAHandlerOfTheRunningLoopIsShownAndTheLoopGoesOn) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    auto* timer = new TTimer(main);
    timer->SetInterval(10);
    int ticks = 0;
    timer->SetOnTimer([&](TObject*) {
        // Terminate comes before the throw, or the second tick would never reach it. Both ticks
        // still raise, so two boxes are recorded, and the loop ends after the second.
        if (++ticks == 2) Application->Terminate();
        throw Exception("tick");
    });
    Application->Run();
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(headless.MessageBoxes().size(), 2u);
    delete main;
}

}  // namespace
}  // namespace vcl
