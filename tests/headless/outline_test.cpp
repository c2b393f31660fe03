// A form's outline on the headless back end: part of the form's printed state while it
// shows, gone once its time has passed on the virtual clock.
#include "script_fixture.h"

namespace vcl::script_test {
namespace {

constexpr const char* FormHead =
    "ScriptForm: TScriptTestForm\n"
    "Caption = \"Script test\"\n"
    "WindowState = wsNormal\n"
    "BorderStyle = bsSizeable\n"
    "FormStyle = fsNormal\n"
    "Active = True\n"
    "Modal = False\n"
    "ActiveControl = Edit1\n";

constexpr const char* FormTail =
    "Visible = True\n"
    "Enabled = True\n"
    "Bounds = 0, 0, 408, 346\n";

TEST_F(ScriptTest, AnOutlineIsPrintedWithTheFormUntilItsTimeHasPassed) {
    form->FlashOutline({{10, 20, 110, 45}, clRed}, 1000);
    const int controls = form->ControlCount();
    EXPECT_EQ(Output("print ScriptForm\nwait 999\nprint ScriptForm\nwait 1\nprint ScriptForm"),
              String(FormHead) + "Outline = 10, 20, 100, 25 clRed\n" + FormTail + FormHead +
                  "Outline = 10, 20, 100, 25 clRed\n" + FormTail + FormHead + FormTail);
    EXPECT_EQ(form->ControlCount(), controls) << "the outline is none of the form's controls";
}

TEST_F(ScriptTest, ANewOutlineTakesThePlaceOfTheLastAndShowsItsWholeTime) {
    form->FlashOutline({{0, 0, 10, 10}, clRed}, 1000);
    headless.AdvanceTime(600);
    form->FlashOutline({{5, 5, 20, 20}, clBlue}, 1000);
    headless.AdvanceTime(600);
    EXPECT_EQ(form->Outline(), (TFormOutline{{5, 5, 20, 20}, clBlue}));
    headless.AdvanceTime(400);
    EXPECT_EQ(form->Outline(), std::nullopt);
}

}  // namespace
}  // namespace vcl::script_test
