// Message boxes and the common dialogs: queued answers, default answers and records.
#include <gtest/gtest.h>

#include "support/headless_fixture.h"

namespace vcl {
namespace {

using Dialogs = testing::HeadlessTest;

struct DefaultAnswer {
    TMsgDlgButtons Buttons;
    TModalResult Result;
};

class MessageBoxDefault : public testing::HeadlessTest,
                          public ::testing::WithParamInterface<DefaultAnswer> {};

TEST_P(MessageBoxDefault, IsTheResultOfItsFirstButton) {
    EXPECT_EQ(WidgetSet().MessageBox({"Title", "Text", mtConfirmation, GetParam().Buttons}),
              GetParam().Result);
}

INSTANTIATE_TEST_SUITE_P(Buttons, MessageBoxDefault,
                         ::testing::Values(DefaultAnswer{{mbOK}, mrOk},
                                           DefaultAnswer{{mbCancel, mbOK}, mrOk},
                                           DefaultAnswer{{mbYes, mbNo, mbCancel}, mrYes},
                                           DefaultAnswer{{mbNo, mbCancel}, mrNo},
                                           DefaultAnswer{{mbAbort, mbRetry, mbIgnore}, mrAbort},
                                           DefaultAnswer{{mbYesToAll, mbHelp}, mrYesToAll},
                                           DefaultAnswer{{mbHelp}, mrCancel},
                                           DefaultAnswer{{}, mrCancel}));

TEST_F(Dialogs, MessageBoxesTakeTheQueuedAnswersInOrderAndAreRecorded) {
    headless.AnswerMessageBox(mrNo);
    headless.AnswerMessageBox(mrCancel);
    TWidgetSet& widgetSet = WidgetSet();
    EXPECT_EQ(widgetSet.MessageBox({"Q1", "Save?", mtConfirmation, {mbYes, mbNo}}), mrNo);
    EXPECT_EQ(widgetSet.MessageBox({"Q2", "Quit?", mtWarning, {mbOK, mbCancel}}), mrCancel);
    EXPECT_EQ(widgetSet.MessageBox({"Info", "Release 4.01", mtInformation, {mbOK}}), mrOk);
    ASSERT_EQ(headless.MessageBoxes().size(), 3u);
    const THeadlessMessageBox& first = headless.MessageBoxes()[0];
    EXPECT_EQ(first.Caption, "Q1");
    EXPECT_EQ(first.Text, "Save?");
    EXPECT_EQ(first.Type, mtConfirmation);
    EXPECT_EQ(first.Buttons, (TMsgDlgButtons{mbYes, mbNo}));
    EXPECT_EQ(first.Result, mrNo);
    EXPECT_EQ(headless.MessageBoxes()[2].Type, mtInformation);
    EXPECT_EQ(headless.PendingAnswers(), 0);
}

TEST_F(Dialogs, AColourDialogTakesItsAnswerOrIsCancelled) {
    headless.AnswerColorDialog(clRed);
    headless.AnswerColorDialog(std::nullopt);
    TColor color = clBlue;
    EXPECT_TRUE(WidgetSet().ExecuteColorDialog(color));
    EXPECT_EQ(color, clRed);
    EXPECT_FALSE(WidgetSet().ExecuteColorDialog(color));
    EXPECT_FALSE(WidgetSet().ExecuteColorDialog(color)) << "no answer left";
    EXPECT_EQ(color, clRed);
    ASSERT_EQ(headless.ColorDialogs().size(), 3u);
    EXPECT_EQ(headless.ColorDialogs()[0].Initial, clBlue);
    EXPECT_EQ(headless.ColorDialogs()[0].Chosen, std::optional<TColor>(clRed));
    EXPECT_EQ(headless.ColorDialogs()[1].Initial, clRed);
    EXPECT_FALSE(headless.ColorDialogs()[1].Chosen.has_value());
}

TEST_F(Dialogs, AFontDialogLetsItsAnswerEditTheFont) {
    headless.AnswerFontDialog([](TFont& font) {
        font.SetName("Arial");
        font.SetStyle({fsBold});
        return true;
    });
    TFont font;
    EXPECT_TRUE(WidgetSet().ExecuteFontDialog(font));
    EXPECT_EQ(font.Name(), "Arial");
    EXPECT_EQ(font.Style(), TFontStyles{fsBold});
    EXPECT_FALSE(WidgetSet().ExecuteFontDialog(font));
    ASSERT_EQ(headless.FontDialogs().size(), 2u);
    EXPECT_EQ(headless.FontDialogs()[0].Name, "MS Sans Serif");
    EXPECT_EQ(headless.FontDialogs()[0].Height, -11);
    EXPECT_TRUE(headless.FontDialogs()[0].Confirmed);
    EXPECT_EQ(headless.FontDialogs()[1].Name, "Arial");
    EXPECT_FALSE(headless.FontDialogs()[1].Confirmed);
}

TEST_F(Dialogs, ResetForgetsRecordsAndAnswers) {
    headless.AnswerMessageBox(mrNo);
    headless.AnswerColorDialog(clRed);
    WidgetSet().MessageBox({"", "", mtCustom, {mbOK}});
    headless.OnNextModal([](TCustomForm&) {});
    EXPECT_EQ(headless.PendingAnswers(), 2);
    headless.Reset();
    EXPECT_EQ(headless.PendingAnswers(), 0);
    EXPECT_TRUE(headless.MessageBoxes().empty());
}

}  // namespace
}  // namespace vcl
