// A program whose form cannot be made: at start-up it ends with the message; while the
// loop runs the failure is the handler's.
#include <gtest/gtest.h>

#include <cstdlib>

#include "support/headless_fixture.h"
#include "vcl/extctrls.h"

namespace vcl {
namespace {

// Its form file, start_up_broken.form, names a property that does not exist.
class TBrokenStartForm : public TForm {
    VCL_CLASS(TBrokenStartForm, TForm)
public:
    using TForm::TForm;
};

VCL_PUBLISHED(TBrokenStartForm, "StartUpTest") {}

using StartUp = testing::HeadlessTest;
using StartUpDeathTest = testing::HeadlessTest;

TEST_F(StartUpDeathTest, AFormFileThatCannotBeReadEndsTheProgramWithItsFileAndLine) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(Application->CreateForm(TBrokenStartForm::StaticClass()),
                ::testing::ExitedWithCode(StartFormFailed),
                "^tests/headless/start_up_broken.form:3: unknown property 'Captoin' of "
                "TBrokenStartForm \\(did you mean 'Caption'\\?\\)\n$");
}

TEST_F(StartUp, AFormThatCannotBeMadeWhileTheLoopRunsIsShownAndTheLoopGoesOn) {
    TForm* main = nullptr;
    Application->CreateForm(main);
    auto* timer = new TTimer(main);
    timer->SetInterval(10);
    int ticks = 0;
    timer->SetOnTimer([&](TObject*) {
        if (++ticks == 2) return Application->Terminate();
        Application->CreateForm(TBrokenStartForm::StaticClass());
    });
    Application->Run();
    EXPECT_EQ(ticks, 2);
    ASSERT_EQ(headless.MessageBoxes().size(), 1u);
    EXPECT_EQ(headless.MessageBoxes()[0].Text,
              "tests/headless/start_up_broken.form:3: unknown property 'Captoin' of "
              "TBrokenStartForm (did you mean 'Caption'?).");
    delete main;
    // The form whose file failed stays with its owner, as a form whose OnCreate raises.
    delete Screen->Forms(Screen->FormCount() - 1);
}

}  // namespace
}  // namespace vcl
