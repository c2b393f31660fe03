/*
 * Runs the colour, font and message dialogs against the headless back end, which answers in place
 * of a user. A test queues its answer first, because Execute and MessageDlg return the result from
 * the same call. It then checks that result, the dialog's own state, or the boxes the back end
 * recorded. Tests that change the title of the shared Application put the old one back.
 */
#include <gtest/gtest.h>

#include "support/headless_fixture.h"
#include "vcl/dialogs.h"

namespace {

using namespace vcl;

using Dialogs = vcl::testing::HeadlessTest;

TEST_F(Dialogs, AConfirmedColourDialogGivesTheChosenColour) {
    TColorDialog dialog(nullptr);
    dialog.SetColor(clRed);
    headless.AnswerColorDialog(clBlue);
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Color(), clBlue);
    ASSERT_EQ(headless.ColorDialogs().size(), 1u);
    // The record holds the colour the dialog opened with, so it stays clRed although the dialog
    // now has clBlue.
    EXPECT_EQ(headless.ColorDialogs()[0].Initial, clRed);
}

TEST_F(Dialogs, ACancelledColourDialogKeepsTheColour) {
    TColorDialog dialog(nullptr);
    dialog.SetColor(clRed);
    int shown = 0, closed = 0;
    dialog.OnShow = [&](TObject*) { ++shown; };
    dialog.OnClose = [&](TObject*) { ++closed; };
    headless.AnswerColorDialog(std::nullopt);
    EXPECT_FALSE(dialog.Execute());
    EXPECT_FALSE(dialog.Execute());  // no answer queued: cancelled too
    EXPECT_EQ(dialog.Color(), clRed);
    // Both runs count, the one answered with nullopt and the one with no answer: a cancelled
    // dialog still fires OnShow and OnClose once each.
    EXPECT_EQ(shown, 2);
    EXPECT_EQ(closed, 2);
}

TEST_F(Dialogs, TheFontDialogChangesItsFontOnlyWhenConfirmed) {
    TFontDialog dialog(nullptr);
    dialog.Font()->SetName("Courier");
    // The callback's return value is the user's choice: false cancels, and the bold style set here
    // must not reach the dialog's font.
    headless.AnswerFontDialog([](TFont& font) {
        font.SetStyle({fsBold});
        return false;
    });
    EXPECT_FALSE(dialog.Execute());
    EXPECT_TRUE(dialog.Font()->Style().Empty());
    headless.AnswerFontDialog([](TFont& font) {
        EXPECT_EQ(font.Name(), "Courier");
        font.SetHeight(-16);
        return true;
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(dialog.Font()->Height(), -16);
    EXPECT_EQ(dialog.Font()->Name(), "Courier");
}

TEST_F(Dialogs, MessageDlgShowsTheTypesIconAndButtonsAndReturnsTheAnswer) {
    headless.AnswerMessageBox(mrNo);
    EXPECT_EQ(MessageDlg("Save?", mtConfirmation, {mbYes, mbNo}, 0), mrNo);
    // The single queued answer went to the first box; this one has none and returns mrOk.
    EXPECT_EQ(MessageDlg("Done.", mtInformation, {mbOK}, 0), mrOk);
    const auto& boxes = headless.MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].Type, mtConfirmation);
    EXPECT_EQ(boxes[0].Buttons, (TMsgDlgButtons{mbYes, mbNo}));
    EXPECT_EQ(boxes[1].Type, mtInformation);
    EXPECT_EQ(boxes[1].Text, "Done.");
}

// Every box of the program has its title as the caption, whatever its type or source.
TEST_F(Dialogs, EveryMessageBoxHasTheApplicationsTitleAsItsCaption) {
    const String title = Application->Title();
    Application->SetTitle("Gadgets");
    for (TMsgDlgType type : {mtWarning, mtError, mtInformation, mtConfirmation, mtCustom})
        MessageDlg("Text", type, {mbOK}, 0);
    ShowMessage("Hello");
    Application->ShowException(Exception("Broken"));
    // Restored before the ASSERT below, which leaves the test on failure and would otherwise keep
    // "Gadgets" for later tests.
    Application->SetTitle(title);
    // Five boxes from the loop, one from ShowMessage and one from ShowException.
    ASSERT_EQ(headless.MessageBoxes().size(), 7u);
    for (const THeadlessMessageBox& box : headless.MessageBoxes())
        EXPECT_EQ(box.Caption, "Gadgets") << box.Text;
}

// The name the program was started by, as the C library keeps it.
TEST_F(Dialogs, TheTitleIsTheProgramsNameUntilItIsSet) {
    // A separate instance, whose title this test has not set, shows the default.
    TApplication application(nullptr);
    EXPECT_EQ(application.Title(), program_invocation_short_name);
    ShowMessage("Not a number");
    ASSERT_EQ(headless.MessageBoxes().size(), 1u);
    EXPECT_EQ(headless.MessageBoxes()[0].Caption, Application->Title());
    EXPECT_FALSE(headless.MessageBoxes()[0].Caption.empty());
}

TEST_F(Dialogs, ShowMessageUsesTheApplicationTitleAndAnOkButton) {
    String title = Application->Title();
    Application->SetTitle("Gadgets");
    ShowMessage("Hello");
    Application->SetTitle(title);
    ASSERT_EQ(headless.MessageBoxes().size(), 1u);
    EXPECT_EQ(headless.MessageBoxes()[0].Caption, "Gadgets");
    EXPECT_EQ(headless.MessageBoxes()[0].Type, mtCustom);
    EXPECT_EQ(headless.MessageBoxes()[0].Buttons, TMsgDlgButtons{mbOK});
}

}  // namespace
