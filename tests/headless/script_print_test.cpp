// `print`: the state of each kind of control, and published property values.
#include "script_fixture.h"

namespace vcl::script_test {
namespace {

// Compares what `print` writes with exact text, and checks `set` by printing the value back. A
// path to a component gives a heading and its state line by line; a path to a property gives a
// single "path = value" line. The first table using this type therefore holds whole outputs in
// Expected, while the later one holds just the value and the test adds the path around it. The
// remaining tests change the form through scripts or directly, then look at the printed text and
// at the objects themselves.
struct PrintCase {
    const char* Path;
    const char* Expected;
};

TEST_F(ScriptTest, PrintShowsTheStateOfEachKindOfComponent) {
    // The heading repeats the path as the script typed it, so the lower-case
    // `scriptform.countbutton` is found and echoed in lower case. The timer, which is no visual
    // control, shows Name, Tag and its own properties instead of bounds and focus.
    const PrintCase cases[] = {
        {"ScriptForm",
         "ScriptForm: TScriptTestForm\n"
         "Caption = \"Script test\"\n"
         "WindowState = wsNormal\n"
         "BorderStyle = bsSizeable\n"
         "FormStyle = fsNormal\n"
         "Active = True\n"
         "Modal = False\n"
         "ActiveControl = Edit1\n"
         "Visible = True\n"
         "Enabled = True\n"
         "Bounds = 0, 0, 408, 346\n"},
        {"ScriptForm.Edit1",
         "ScriptForm.Edit1: TEdit\n"
         "Text = \"\"\n"
         "Visible = True\n"
         "Enabled = True\n"
         "Bounds = 8, 8, 121, 21\n"
         "Focused = True\n"},
        {"scriptform.countbutton",
         "scriptform.countbutton: TButton\n"
         "Caption = \"&Count\"\n"
         "Visible = True\n"
         "Enabled = True\n"
         "Bounds = 136, 8, 75, 25\n"
         "Focused = False\n"},
        {"ScriptForm.Combo1",
         "ScriptForm.Combo1: TComboBox\n"
         "Text = \"\"\n"
         "Visible = True\n"
         "Enabled = True\n"
         "Bounds = 136, 40, 120, 21\n"
         "Focused = False\n"
         "ItemIndex = -1\n"
         "DroppedDown = False\n"
         "0: \"red\"\n"
         "1: \"green\"\n"
         "2: \"blue\"\n"},
        {"ScriptForm.Grid1",
         "ScriptForm.Grid1: TStringGrid\n"
         "Visible = True\n"
         "Enabled = True\n"
         "Bounds = 8, 108, 200, 64\n"
         "Focused = False\n"
         "ColCount = 2\n"
         "RowCount = 4\n"
         "FixedCols = 0\n"
         "FixedRows = 1\n"
         "Col = 0\n"
         "Row = 1\n"
         "TopRow = 1\n"
         "LeftCol = 0\n"
         "0: \"Property\" | \"Value\"\n"
         "1: \"Color\"* | \"clBtnFace\"\n"
         "2: \"Say \\\"hi\\\"\" | \"\"\n"
         "3: \"\" | \"\"*\n"},
        {"ScriptForm.Memo1",
         "ScriptForm.Memo1: TMemo\n"
         "Visible = True\n"
         "Enabled = True\n"
         "Bounds = 216, 108, 150, 60\n"
         "Focused = False\n"
         "0: \"first\"\n"},
        {"ScriptForm.Timer1",
         "ScriptForm.Timer1: TTimer\n"
         "Name = \"Timer1\"\n"
         "Tag = 0\n"
         "Enabled = True\n"
         "Interval = 500\n"},
    };
    for (const PrintCase& c : cases) {
        // Names the failing path, as the cases share one assertion.
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(Output(String("print ") + c.Path), c.Expected);
    }
}

TEST_F(ScriptTest, PrintMarksTheSelectedItemsOfLists) {
    // Two items can be selected together because the list has MultiSelect on.
    form->List1->SetSelected(0, true);
    form->List1->SetSelected(2, true);
    form->Combo1->SetItemIndex(1);
    const String output = Output("print ScriptForm.List1\nprint ScriptForm.Combo1");
    // Looks for the item lines alone; "two" standing without a mark between its neighbours is part
    // of the check.
    EXPECT_NE(output.find("0: \"one\" [selected]\n1: \"two\"\n2: \"three\" [selected]\n"),
              String::npos)
        << output;
    // In a combo box the mark follows ItemIndex, here 1.
    EXPECT_NE(output.find("ItemIndex = 1\nDroppedDown = False\n0: \"red\"\n1: \"green\" "
                          "[selected]\n2: \"blue\"\n"),
              String::npos)
        << output;
}

TEST_F(ScriptTest, PrintOfAPropertyWritesItsValueInTheFormFilesStyle) {
    // A lambda has no published name to print, which gives the "(unnamed)" case below, next to a
    // named handler and an empty event.
    form->Edit1->OnKeyPress = [](TObject*, Char&) {};
    // References to components print as the component's name or nil, an object held as a property
    // as its class in brackets, and sets in square brackets. A zero character is written as an
    // escape, so that it stays visible.
    const PrintCase cases[] = {
        {"ScriptForm.Caption", "\"Script test\""},
        {"ScriptForm.Color", "clBtnFace"},
        {"ScriptForm.Cursor", "crDefault"},
        {"ScriptForm.WindowState", "wsNormal"},
        {"ScriptForm.Menu", "MainMenu1"},
        {"ScriptForm.ActiveControl", "Edit1"},
        {"ScriptForm.Label1.FocusControl", "nil"},
        {"ScriptForm.Edit1.Font", "(TFont)"},
        {"ScriptForm.Edit1.Font.Color", "clWindowText"},
        {"ScriptForm.Edit1.Font.Style", "[]"},
        {"ScriptForm.Grid1.Options",
         "[goFixedVertLine, goFixedHorzLine, goVertLine, goHorzLine, goRangeSelect]"},
        {"ScriptForm.Edit1.PasswordChar", "\"\\x00\""},
        {"ScriptForm.List1.MultiSelect", "True"},
        {"ScriptForm.List1.Items", "(\"one\", \"two\", \"three\")"},
        {"ScriptForm.Timer1.Interval", "500"},
        {"ScriptForm.CountButton.OnClick", "CountButtonClick"},
        {"ScriptForm.Edit1.OnChange", "nil"},
        {"ScriptForm.Edit1.OnKeyPress", "(unnamed)"},
        {"ScriptForm.ClearList1.Caption", "\"Clear &list\""},
    };
    for (const PrintCase& c : cases) {
        SCOPED_TRACE(c.Path);
        EXPECT_EQ(Output(String("print ") + c.Path), String(c.Path) + " = " + c.Expected + "\n");
    }
}

TEST_F(ScriptTest, PathsStartAtDataModulesToo) {
    // Application is the owner, but the pointer frees the module at the end of the test, so later
    // tests do not find it.
    std::unique_ptr<TDataModule> module(new TDataModule(Application, TDataModule::CreateNewTag{}));
    module->SetName("Data");
    auto* clock = new TTimer(module.get());
    clock->SetName("Clock");
    // `set` uses lower case and `print` mixed case: both reach the same timer, and the output
    // keeps the spelling of the `print` line.
    EXPECT_EQ(Output("set data.clock.Interval 250\nprint Data.Clock.Interval"),
              "Data.Clock.Interval = 250\n");
    EXPECT_EQ(clock->Interval(), 250u);
}

struct SetCase {
    const char* Assignment;  // PATH.PROPERTY VALUE
    const char* Printed;
};

TEST_F(ScriptTest, SetTakesFormFileValuesAndPrintShowsThemBack) {
    // Values go in with the form file's quoting and come out with backslash escapes: #13#10
    // between two quoted parts is printed as \r\n. A colour with a name prints as the name, one
    // without as hexadecimal.
    const SetCase cases[] = {
        {"ScriptForm.Edit1.Text 'say \"a\"'#13#10'back\\slash'",
         "\"say \\\"a\\\"\\r\\nback\\\\slash\""},
        {"ScriptForm.Edit1.Font.Style [fsBold, fsItalic]", "[fsBold, fsItalic]"},
        {"ScriptForm.Edit1.Font.Height -20", "-20"},
        {"ScriptForm.Color clRed", "clRed"},
        {"ScriptForm.Color $00123456", "$00123456"},
        {"ScriptForm.Edit1.Cursor crHandPoint", "crHandPoint"},
        {"ScriptForm.Edit1.PasswordChar '*'", "\"*\""},
        {"ScriptForm.Label1.FocusControl Edit1", "Edit1"},
        {"ScriptForm.Edit1.OnChange CountButtonClick", "CountButtonClick"},
        {"ScriptForm.List1.Items.Strings ('x' 'y z')", "(\"x\", \"y z\")"},
    };
    for (const SetCase& c : cases) {
        SCOPED_TRACE(c.Assignment);
        const String assignment = c.Assignment;
        // Cuts at the first blank, since a value such as ('x' 'y z') has blanks of its own.
        const String path = assignment.substr(0, assignment.find(' '));
        // Strings are assigned through Items.Strings but printed as Items, so the eight characters
        // of ".Strings" come off: ScriptForm.List1.Items.Strings is read back as
        // ScriptForm.List1.Items.
        const String printed = path.ends_with(".Strings") ? path.substr(0, path.size() - 8) : path;
        EXPECT_EQ(Output("set " + assignment + "\nprint " + printed),
                  printed + " = " + c.Printed + "\n");
    }
}

TEST_F(ScriptTest, SetAssignsThroughTheSetterAsProgramCodeDoes) {
    // The handler is attached before the text is set, so the assignment fires OnChange once and
    // the label counts 1.
    EXPECT_EQ(Output("set ScriptForm.Edit1.OnChange CountButtonClick\n"
                     "set ScriptForm.Edit1.Text 'changed'\n"
                     "print ScriptForm.Label1.Caption\n"
                     "set ScriptForm.Grid1.ColCount 1\n"
                     "print ScriptForm.Grid1.ColCount"),
              "ScriptForm.Label1.Caption = \"Clicks: 1\"\n"
              "ScriptForm.Grid1.ColCount = 1\n");
    // This cell held "clBtnFace" before the column went.
    EXPECT_EQ(form->Grid1->Cells(1, 1), "") << "the setter dropped the column's cells";
}

}  // namespace
}  // namespace vcl::script_test
