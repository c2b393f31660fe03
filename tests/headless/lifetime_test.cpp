// The platform's lifetime: the end of the program frees the application's forms while
// the widget set is still there; and what the platform does without a widget set.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "headless/headless.h"
#include "vcl/extctrls.h"
#include "vcl/sysutils.h"

namespace vcl {
namespace {

// The end of a program can be watched only from outside, so EXPECT_EXIT runs the block in a child
// process and matches the exit code and what it wrote to stderr. The form is left undeleted on
// purpose: freeing it is the job of the exit.
TEST(PlatformEnd, FreesTheApplicationsFormsWhileTheWidgetSetExists) {
    UseHeadlessWidgetSet();
    EXPECT_EXIT(
        {
            auto* form = new TForm(Application, TCustomForm::CreateNewTag{});
            auto* timer = new TTimer(form);
            timer->SetOnTimer([](TObject*) {});
            form->Show();
            form->OnDestroy = [](TObject*) {
                // This runs while the process is ending. Both the widget set and Screen must still
                // exist then, as a form being destroyed may need them; otherwise the text differs
                // and the match fails.
                std::cerr << (HasWidgetSet() && Screen ? "freed with the widget set" : "too late")
                          << std::endl;
            };
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "freed with the widget set");
}

// Takes the widget set away and checks what remains: metrics, screen size, cursor and showing a
// form still work, while Release, ShowModal and Run raise EInvalidOperation.
TEST(WithoutWidgetSet, ThePlatformStillLaysOutButRunsNoLoop) {
    SetWidgetSet(nullptr);
    // A try block instead of EXPECT_THROW, because the text of the exception is checked as well.
    try {
        WidgetSet();
        ADD_FAILURE() << "a widget set";
    } catch (const EInvalidOperation& error) {
        EXPECT_STREQ(error.what(), "No widget set in use");
    }
    EXPECT_FALSE(HasWidgetSet());
    EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), 16);
    EXPECT_EQ(Screen->Width(), 1024);
    EXPECT_EQ(Screen->Height(), 768);
    Screen->SetCursor(crHourGlass);
    EXPECT_EQ(Screen->Cursor(), crHourGlass);
    Screen->SetCursor(crDefault);
    Application->ProcessMessages();
    ::testing::internal::CaptureStderr();
    // With no message box to show, the exception goes to stderr, with the same closing full stop
    // it would get in a box.
    Application->Dispatch([] { throw Exception("Nobody to show it"); });
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Nobody to show it.\n");
    {
        TForm form(nullptr, TCustomForm::CreateNewTag{});
        form.Show();
        EXPECT_EQ(form.Peer(), nullptr);
        EXPECT_TRUE(form.HandleAllocated());
        EXPECT_THROW(form.Release(), EInvalidOperation);
        // A visible form may not become modal and raises the same exception type, so the form is
        // hidden first to make the lack of a widget set the cause.
        form.Hide();
        EXPECT_THROW(form.ShowModal(), EInvalidOperation);
        EXPECT_FALSE(form.Visible());
        EXPECT_THROW(Application->Run(), EInvalidOperation);
    }
    // The widget set is shared by the whole process, so it is put back for the tests that run
    // after this one.
    UseHeadlessWidgetSet();
    EXPECT_TRUE(HasWidgetSet());
}

}  // namespace
}  // namespace vcl
