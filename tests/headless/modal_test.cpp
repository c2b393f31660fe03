// Modal forms: the nested loop, its queued answers, and the input it keeps from the
// other forms.
#include <gtest/gtest.h>

#include <memory>

#include "support/headless_fixture.h"
#include "vcl/stdctrls.h"
#include "vcl/sysutils.h"

namespace vcl {
namespace {

// Keeps a main form with a click counter on the screen behind the dialogs, so tests can see
// whether input reaches it and where the activation returns.
class Modal : public testing::HeadlessTest {
protected:
    // A dialog with an OK button, owned by the application.
    TForm* Dialog(const String& caption) {
        auto* dialog = new TForm(Application, TCustomForm::CreateNewTag{});
        dialog->SetCaption(caption);
        auto* ok = new TButton(dialog);
        ok->SetName("OK");
        // Clicking a button with a modal result gives that result to its form, which ends the
        // modal loop; no OnClick handler is needed.
        ok->SetModalResult(mrOk);
        ok->SetParent(dialog);
        return dialog;
    }

    // The base class goes first, since showing the main form needs the widget set in place.
    void SetUp() override {
        HeadlessTest::SetUp();
        main = std::make_unique<TForm>(nullptr, TCustomForm::CreateNewTag{});
        mainButton = new TButton(main.get());
        mainButton->SetParent(main.get());
        mainButton->OnClick = [this](TObject*) { ++mainClicks; };
        main->Show();
    }

    // The main form has no owner, so this pointer frees it, and the button it owns goes along with
    // it.
    std::unique_ptr<TForm> main;
    TButton* mainButton = nullptr;
    int mainClicks = 0;
};

TEST_F(Modal, AQueuedAnswerClicksTheOkButtonAndShowModalReturnsItsResult) {
    std::unique_ptr<TForm> dialog(Dialog("Details"));
    bool wasModal = false;
    // The answer is stored now and runs inside ShowModal, once the form is up. It has to be queued
    // beforehand, as ShowModal does not return until the form has its result.
    headless.OnNextModal([&](TCustomForm& shown) {
        wasModal = shown.Modal() && shown.Visible() && Screen->ActiveForm() == &shown;
        EXPECT_EQ(headless.ModalForm(), &shown);
        EXPECT_TRUE(input.Click(*input.FindControl(shown.Name() + ".OK")));
    });
    // Setting the name after queueing is fine, because the answer asks for it only when it runs;
    // it then looks up "DetailsForm.OK".
    dialog->SetName("DetailsForm");
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_TRUE(wasModal);
    EXPECT_FALSE(dialog->Visible());
    EXPECT_FALSE(dialog->Modal());
    EXPECT_EQ(headless.ModalCaptions(), std::vector<String>{"Details"});
    EXPECT_EQ(Screen->ActiveForm(), main.get()) << "the activation goes back";
}

// An unanswered dialog would keep its loop waiting forever, so it ends with mrCancel. The recorded
// caption lets a test tell that it was opened.
TEST_F(Modal, WithoutAnAnswerTheModalFormIsCancelledAndItsCaptionRecorded) {
    std::unique_ptr<TForm> dialog(Dialog("RTTI Details for TColor"));
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_EQ(headless.ModalCaptions(), std::vector<String>{"RTTI Details for TColor"});
}

// The block covers clicks, the close box and AcceptsInput of the main form, while the dialog
// itself stays reachable. The last click shows that it is lifted when ShowModal returns.
TEST_F(Modal, OtherFormsTakeNoInputWhileAFormIsModal) {
    std::unique_ptr<TForm> dialog(Dialog("Modal"));
    headless.OnNextModal([&](TCustomForm& shown) {
        EXPECT_FALSE(input.Click(*mainButton));
        EXPECT_FALSE(input.CloseBox(*main));
        EXPECT_FALSE(input.AcceptsInput(*main));
        EXPECT_TRUE(input.AcceptsInput(shown));
        // Setting the result directly ends the loop as a button would, here with mrYes, which no
        // button of this dialog offers.
        shown.SetModalResult(mrYes);
    });
    EXPECT_EQ(dialog->ShowModal(), mrYes);
    EXPECT_EQ(mainClicks, 0);
    EXPECT_TRUE(input.Click(*mainButton));
    EXPECT_EQ(mainClicks, 1);
}

// Answers are taken in the order queued. The outer form takes the first, which opens the inner
// form from within; that one takes the second and ends with mrAbort. Back in the first answer, the
// outer form is the modal one again and ends with mrRetry.
TEST_F(Modal, ModalFormsNestAndTakeTheirAnswersInOrder) {
    std::unique_ptr<TForm> outer(Dialog("Outer"));
    std::unique_ptr<TForm> inner(Dialog("Inner"));
    TModalResult innerResult = mrNone;
    headless.OnNextModal([&](TCustomForm&) {
        innerResult = inner->ShowModal();
        EXPECT_EQ(headless.ModalForm(), outer.get());
        EXPECT_FALSE(input.AcceptsInput(*inner)) << "hidden again";
        outer->SetModalResult(mrRetry);
    });
    headless.OnNextModal([&](TCustomForm& shown) {
        EXPECT_FALSE(input.AcceptsInput(*outer)) << "behind the inner one";
        shown.SetModalResult(mrAbort);
    });
    EXPECT_EQ(outer->ShowModal(), mrRetry);
    EXPECT_EQ(innerResult, mrAbort);
    EXPECT_EQ(headless.ModalCaptions(), (std::vector<String>{"Outer", "Inner"}));
}

// OnCloseQuery reads allow anew at each close. CloseBox returns true even when refused, since the
// press did reach the form; the refusal shows in the result staying mrNone. The allowed Close sets
// mrCancel and leaves hiding the form to the loop.
TEST_F(Modal, CloseInAModalFormCancelsItUnlessOnCloseQueryRefuses) {
    std::unique_ptr<TForm> dialog(Dialog("Closing"));
    bool allow = false;
    dialog->OnCloseQuery = [&](TObject*, Boolean& canClose) { canClose = allow; };
    headless.OnNextModal([&](TCustomForm& shown) {
        EXPECT_TRUE(input.CloseBox(shown));
        EXPECT_EQ(shown.ModalResult(), mrNone) << "refused";
        allow = true;
        shown.Close();
        EXPECT_EQ(shown.ModalResult(), mrCancel);
        EXPECT_TRUE(shown.Visible()) << "the loop ends it";
    });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
}

// A plain pointer, because caFree makes the form destroy itself and a unique_ptr would free it a
// second time. OnClose has run when ShowModal returns, but the destruction waits for the next
// round of posted calls, so the form can still be read in between.
TEST_F(Modal, OnCloseRunsAtTheEndAndCaFreeReleasesTheFormAfterwards) {
    TForm* dialog = Dialog("Freed");
    std::vector<String> events;
    dialog->OnClose = [&](TObject*, TCloseAction& action) {
        events.push_back("close");
        action = caFree;
    };
    dialog->OnDestroy = [&](TObject*) { events.push_back("destroy"); };
    const int forms = Screen->FormCount();
    headless.OnNextModal([](TCustomForm& shown) { shown.SetModalResult(mrOk); });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(events, std::vector<String>{"close"});
    Application->ProcessMessages();
    EXPECT_EQ(events, (std::vector<String>{"close", "destroy"}));
    EXPECT_EQ(Screen->FormCount(), forms - 1);
}

// ProcessMessages inside the answer would normally carry out the release. While the form is modal
// it must be held back, or ShowModal would go on working with a freed form.
TEST_F(Modal, AReleaseDuringTheModalLoopWaitsUntilShowModalReturns) {
    TForm* dialog = Dialog("Released");
    headless.OnNextModal([&](TCustomForm& shown) {
        shown.Release();
        Application->ProcessMessages();
        shown.SetModalResult(mrOk);
    });
    EXPECT_EQ(dialog->ShowModal(), mrOk);
    EXPECT_EQ(dialog->ModalResult(), mrOk) << "still there";
    // Counted after ShowModal, so the drop by one proves that the form was still alive here and is
    // freed by the round that follows.
    const int forms = Screen->FormCount();
    Application->ProcessMessages();
    EXPECT_EQ(Screen->FormCount(), forms - 1);
}

// The exception does not pass through ShowModal to its caller. It is shown in a box, and as the
// answer set no result, the form ends as if it had none.
TEST_F(Modal, AnExceptionInTheAnswerIsShownAndTheFormIsCancelled) {
    std::unique_ptr<TForm> dialog(Dialog("Failing"));
    headless.OnNextModal([](TCustomForm&) { throw EConvertError("Not a number"); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    ASSERT_EQ(headless.MessageBoxes().size(), 1u);
    EXPECT_EQ(headless.MessageBoxes()[0].Text, "Not a number.");
}

// SetUp has already shown the main form. The refusal must come before any modal state is set, so
// Modal is still false afterwards.
TEST_F(Modal, AVisibleFormCannotBecomeModal) {
    EXPECT_THROW(main->ShowModal(), EInvalidOperation);
    EXPECT_FALSE(main->Modal());
}

}  // namespace
}  // namespace vcl
