// `modals`: what each modal window showed when it came up, printed after it has gone.
#include "script_fixture.h"

namespace vcl::script_test {
namespace {

// The lines dialog of the test form as it comes up, numbered `number`, showing `lines`.
String LinesDialogRecord(int number, const String& lines) {
    const String path = "modal " + IntToStr(number);
    const String button =
        "Caption = \"\"\n"
        "Visible = True\n"
        "Enabled = True\n"
        "Bounds = 0, 0, 75, 25\n"
        "Focused = False\n";
    return path + ": TForm\n" +
           "Caption = \"\"\n"
           "WindowState = wsNormal\n"
           "BorderStyle = bsSizeable\n"
           "FormStyle = fsNormal\n"
           "Active = True\n"
           "Modal = True\n"
           "ActiveControl = \n"
           "Visible = True\n"
           "Enabled = True\n"
           "Bounds = 0, 0, 320, 240\n" +
           path + ".Components[0]: TMemo\n" +
           "Visible = True\n"
           "Enabled = True\n"
           "Bounds = 0, 0, 185, 89\n"
           "Focused = True\n" +
           lines + path + ".Components[1]: TButton\n" + button + path +
           ".Components[2]: TButton\n" + button;
}

// The record is taken before the answer runs: the first dialog shows the lines it came
// up with, not the answer's.
TEST_F(ScriptTest, ModalsListsEachModalWindowAsItCameUpOnce) {
    EXPECT_EQ(Output("set ScriptForm.Memo1.Lines.Strings ('first' 'second')\n"
                     "answer ok lines 'changed'\n"
                     "click ScriptForm.LinesButton\n"
                     "click ScriptForm.LinesButton\n"
                     "modals\n"
                     "echo again\n"
                     "modals\n"),
              LinesDialogRecord(1, "0: \"first\"\n1: \"second\"\n") +
                  LinesDialogRecord(2, "0: \"changed\"\n") + "again\n");
}

TEST_F(ScriptTest, ModalControlsAreNamedByTheirNamesWhereTheyHaveThem) {
    form->CountButton->OnClick = [](TObject*) {
        TForm named(nullptr, TCustomForm::CreateNewTag{});
        named.SetCaption("Named");
        auto* label = new TLabel(&named);
        label->SetParent(&named);
        label->SetName("Note");
        label->SetCaption("Hello");
        named.ShowModal();
    };
    const String output = Output("click ScriptForm.CountButton\nmodals");
    EXPECT_NE(output.find("modal 1: TForm\nCaption = \"Named\"\n"), String::npos) << output;
    EXPECT_NE(output.find("modal 1.Note: TLabel\nCaption = \"Hello\"\n"), String::npos) << output;
}

TEST_F(ScriptTest, ModalsListsNothingBeforeAModalWindowCame) {
    EXPECT_EQ(Output("modals\nclick ScriptForm.CountButton\nmodals"), "");
}

}  // namespace
}  // namespace vcl::script_test
