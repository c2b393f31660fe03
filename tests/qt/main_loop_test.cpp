// The application's main loop on Qt, and the end of a program that runs one.
#include <QTimer>
#include <cstdlib>

#include "qt_fixture.h"
#include "vcl/stdctrls.h"

namespace vcl::testing {
namespace {

void StartProgram() {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static char name[] = "qt_tests";
    static char* argv[] = {name, nullptr};
    int argc = 1;
    UseQtWidgetSet(argc, argv);
}

// A program whose main form's loop ends at once; it exits with 0 when the main form
// has no window left after the loop.
[[noreturn]] void RunProgramThatEnds() {
    StartProgram();
    auto* main = As<TForm>(Application->CreateForm(TForm::StaticClass()));
    QTimer::singleShot(0, [] { Application->Terminate(); });
    Application->Run();
    std::exit(TQtWidgetSet::WidgetOf(*main) == nullptr ? 0 : 1);
}

// In a process of its own: the platform frees the main form at exit, after Qt's own
// objects are gone, so the main loop must leave no widget to free then.
TEST(QtMainLoopDeathTest, EndsByClosingEveryWindowSoThatTheProgramEndsCleanly) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(RunProgramThatEnds(), ::testing::ExitedWithCode(0), "");
}

#if !defined(__SANITIZE_ADDRESS__)
// A program that shows a form with a focused control and ends without a main loop and
// without letting go of Qt.
[[noreturn]] void ExitWithAFormShown() {
    StartProgram();
    auto* form = As<TForm>(Application->CreateForm(TForm::StaticClass()));
    auto* edit = new TEdit(form);
    edit->SetParent(form);
    form->Show();
    Application->ProcessMessages();
    std::exit(edit->Focused() ? 0 : 1);
}
#endif

// The forms go at exit, when Qt's own objects are partly gone: the widgets stay with
// Qt, which a leak checker would count, so the sanitized build leaves this out.
TEST(QtMainLoopDeathTest, AProgramThatKeepsItsWindowsToTheEndStillEndsCleanly) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "what Qt keeps at exit counts as leaked";
#else
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(ExitWithAFormShown(), ::testing::ExitedWithCode(0), "");
#endif
}

}  // namespace
}  // namespace vcl::testing
