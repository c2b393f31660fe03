// A small form read from its form text, and a fixture that runs scripts over it.
//
// ScriptForm holds an edit box, buttons that count, fail and open the colour, font and
// lines dialogs and a message box, a multi-select list, a combo box, a string grid
// with objects in some cells, a memo, a label, a timer and a main menu. Its handlers
// write what happened into Label1's caption, which the scripts print.
#pragma once

#include <sstream>

#include "headless/script/script.h"
#include "support/headless_fixture.h"
#include "vcl/extctrls.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"

namespace vcl::script_test {

class TScriptTestForm : public TForm {
    VCL_CLASS(TScriptTestForm, TForm)
public:
    using TForm::TForm;

    TEdit* Edit1 = nullptr;
    TButton* CountButton = nullptr;
    TLabel* Label1 = nullptr;
    TListBox* List1 = nullptr;
    TComboBox* Combo1 = nullptr;
    TStringGrid* Grid1 = nullptr;
    TMemo* Memo1 = nullptr;
    TButton* FailButton = nullptr;
    TButton* ColorButton = nullptr;
    TButton* FontButton = nullptr;
    TButton* LinesButton = nullptr;
    TButton* AskButton = nullptr;
    TTimer* Timer1 = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TMenuItem* File1 = nullptr;
    TMenuItem* ClearList1 = nullptr;
    TMenuItem* Locked1 = nullptr;

    void FormCreate(TObject* Sender);
    void CountButtonClick(TObject* Sender);
    void FailButtonClick(TObject* Sender);
    void ColorButtonClick(TObject* Sender);
    void FontButtonClick(TObject* Sender);
    void LinesButtonClick(TObject* Sender);
    void AskButtonClick(TObject* Sender);
    void Combo1Change(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void ClearList1Click(TObject* Sender);

    int Clicks = 0;
    int Ticks = 0;
};

class ScriptTest : public testing::HeadlessTest {
protected:
    struct TRun {
        int ExitCode;
        String Output;
    };

    // The title is the caption of the error boxes that the scripts list.
    void SetUp() override {
        HeadlessTest::SetUp();
        title = Application->Title();
        Application->SetTitle("Script test");
        form.reset(new TScriptTestForm(Application));
        form->Show();
    }

    void TearDown() override {
        form.reset();
        Application->SetTitle(title);
    }

    static TRun Run(const String& script, TScriptOptions options = {}) {
        std::istringstream in(script);
        std::ostringstream out;
        const int code = RunScript(in, out, options);
        return {code, out.str()};
    }

    // The output of a script that must succeed.
    static String Output(const String& script) {
        TRun run = Run(script);
        EXPECT_EQ(run.ExitCode, ScriptSucceeded) << run.Output;
        return run.Output;
    }

    std::unique_ptr<TScriptTestForm> form;
    String title;
};

}  // namespace vcl::script_test
