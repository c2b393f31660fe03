// The script test form: its published names, its form text and its handlers.
#include "script_fixture.h"

#include <memory>

#include "vcl/dialogs.h"
#include "vcl/streaming.h"

namespace vcl::script_test {

// Ties names to members, so that loading the form text can fill the component pointers and connect
// the handlers. A component or handler named in the form text needs the same spelling here.
VCL_PUBLISHED(TScriptTestForm, "ScriptTest") {
    field("Edit1", &TScriptTestForm::Edit1);
    field("CountButton", &TScriptTestForm::CountButton);
    field("Label1", &TScriptTestForm::Label1);
    field("List1", &TScriptTestForm::List1);
    field("Combo1", &TScriptTestForm::Combo1);
    field("Grid1", &TScriptTestForm::Grid1);
    field("Memo1", &TScriptTestForm::Memo1);
    field("FailButton", &TScriptTestForm::FailButton);
    field("ColorButton", &TScriptTestForm::ColorButton);
    field("FontButton", &TScriptTestForm::FontButton);
    field("LinesButton", &TScriptTestForm::LinesButton);
    field("AskButton", &TScriptTestForm::AskButton);
    field("Timer1", &TScriptTestForm::Timer1);
    field("MainMenu1", &TScriptTestForm::MainMenu1);
    field("File1", &TScriptTestForm::File1);
    field("ClearList1", &TScriptTestForm::ClearList1);
    field("Locked1", &TScriptTestForm::Locked1);
    // Scripts can use the method names too: the tests set Timer1.OnTimer to FailButtonClick and
    // Grid1.OnDblClick to CountButtonClick.
    method("FormCreate", &TScriptTestForm::FormCreate);
    method("CountButtonClick", &TScriptTestForm::CountButtonClick);
    method("FailButtonClick", &TScriptTestForm::FailButtonClick);
    method("ColorButtonClick", &TScriptTestForm::ColorButtonClick);
    method("FontButtonClick", &TScriptTestForm::FontButtonClick);
    method("LinesButtonClick", &TScriptTestForm::LinesButtonClick);
    method("AskButtonClick", &TScriptTestForm::AskButtonClick);
    method("Combo1Change", &TScriptTestForm::Combo1Change);
    method("Timer1Timer", &TScriptTestForm::Timer1Timer);
    method("ClearList1Click", &TScriptTestForm::ClearList1Click);
}

// The tests rely on many of these values, so a change here can alter expected texts elsewhere. The
// button size gives the coordinate ranges in error messages, '&Count' makes Alt+C press the
// button, and the tab orders 0 and 1 lead from Edit1 to CountButton. Grid1 is too low for its four
// rows, which forces scrolling to reach the last one. Locked1 is disabled so that choosing it must
// fail, and Timer1 first fires at 500.
const TFormResourceRegistration scriptFormText("TScriptTestForm", R"(
object ScriptForm: TScriptTestForm
  Caption = 'Script test'
  ClientWidth = 400
  ClientHeight = 300
  Menu = MainMenu1
  OnCreate = FormCreate
  object Edit1: TEdit
    Left = 8
    Top = 8
    Width = 121
    TabOrder = 0
  end
  object CountButton: TButton
    Left = 136
    Top = 8
    Width = 75
    Height = 25
    Caption = '&Count'
    TabOrder = 1
    OnClick = CountButtonClick
  end
  object FailButton: TButton
    Left = 216
    Top = 8
    Width = 75
    Height = 25
    Caption = 'Fail'
    TabOrder = 2
    OnClick = FailButtonClick
  end
  object ColorButton: TButton
    Left = 8
    Top = 240
    Width = 60
    Height = 25
    Caption = 'Colour'
    OnClick = ColorButtonClick
  end
  object FontButton: TButton
    Left = 72
    Top = 240
    Width = 60
    Height = 25
    Caption = 'Font'
    OnClick = FontButtonClick
  end
  object LinesButton: TButton
    Left = 136
    Top = 240
    Width = 60
    Height = 25
    Caption = 'Lines'
    OnClick = LinesButtonClick
  end
  object AskButton: TButton
    Left = 200
    Top = 240
    Width = 60
    Height = 25
    Caption = 'Ask'
    OnClick = AskButtonClick
  end
  object Label1: TLabel
    Left = 8
    Top = 272
    Caption = 'Ready'
  end
  object List1: TListBox
    Left = 8
    Top = 40
    Width = 120
    Height = 60
    MultiSelect = True
    ExtendedSelect = False
    Items.Strings = (
      'one'
      'two'
      'three')
  end
  object Combo1: TComboBox
    Left = 136
    Top = 40
    Width = 120
    Style = csDropDownList
    Items.Strings = (
      'red'
      'green'
      'blue')
    OnChange = Combo1Change
  end
  object Grid1: TStringGrid
    Left = 8
    Top = 108
    Width = 200
    Height = 64
    ColCount = 2
    RowCount = 4
    FixedCols = 0
    DefaultRowHeight = 18
    ScrollBars = ssNone
  end
  object Memo1: TMemo
    Left = 216
    Top = 108
    Width = 150
    Height = 60
    Lines.Strings = (
      'first')
  end
  object Timer1: TTimer
    Interval = 500
    OnTimer = Timer1Timer
  end
  object MainMenu1: TMainMenu
    object File1: TMenuItem
      Caption = '&File'
      object ClearList1: TMenuItem
        Caption = 'Clear &list'
        OnClick = ClearList1Click
      end
      object Locked1: TMenuItem
        Caption = 'Locked'
        Enabled = False
      end
    end
  end
end
)");

// Runs through OnCreate and needs Grid1 and Edit1 to be set already. Cells are addressed by column
// first and row second.
void TScriptTestForm::FormCreate(TObject*) {
    Grid1->SetCells(0, 0, "Property");
    Grid1->SetCells(1, 0, "Value");
    Grid1->SetCells(0, 1, "Color");
    // Objects go to one cell with text, (0, 1), and further down to one without, (1, 3).
    Grid1->SetObjects(0, 1, Grid1);
    Grid1->SetCells(1, 1, "clBtnFace");
    // The quotes inside the text make a script that names this row escape them.
    Grid1->SetCells(0, 2, "Say \"hi\"");
    Grid1->SetObjects(1, 3, Edit1);
}

void TScriptTestForm::CountButtonClick(TObject*) {
    // Counts before it writes, so the first click shows "Clicks: 1". Tests also read Clicks
    // directly to see that nothing was clicked.
    Label1->SetCaption("Clicks: " + IntToStr(++Clicks));
}

void TScriptTestForm::FailButtonClick(TObject*) {
    // Puts the current text of Edit1 into the message, so a test can tell its own exception by
    // what it typed: 'abc' gives "Cannot count 'abc'".
    throw EInvalidOperation("Cannot count '" + Edit1->Text() + "'");
}

void TScriptTestForm::ColorButtonClick(TObject*) {
    auto dialog = std::make_unique<TColorDialog>(nullptr);
    dialog->SetColor(clBlack);
    // Execute is false on cancel, and then the dialog's colour is not looked at. A colour with a
    // name is written by it, as clRed; others appear as a number, such as $00123456.
    Label1->SetCaption(dialog->Execute() ? ColorToString(dialog->Color()) : "no colour");
}

void TScriptTestForm::FontButtonClick(TObject*) {
    auto dialog = std::make_unique<TFontDialog>(nullptr);
    if (!dialog->Execute()) return Label1->SetCaption("no font");
    // Refers to the font inside the dialog, so it may be used only while the dialog lives, which
    // is to the end of this handler.
    const TFont& font = *dialog->Font();
    // The blank belongs to " bold", so a plain font leaves none at the end: "Courier New -20 bold"
    // against "MS Sans Serif -11".
    Label1->SetCaption(Format(
        "%s %d%s", {font.Name(), font.Height(), font.Style().Contains(fsBold) ? " bold" : ""}));
}

// A modal dialog with a memo and OK and Cancel buttons; its lines replace Memo1's on OK.
void TScriptTestForm::LinesButtonClick(TObject*) {
    // CreateNewTag builds the form without any form text, so everything in it is created below.
    auto dialog = std::make_unique<TForm>(nullptr, TCustomForm::CreateNewTag{});
    dialog->SetName("LinesDialog");
    // The dialog owns the memo and frees it; setting the parent is a separate step, needed for it
    // to appear in the dialog.
    auto* memo = new TMemo(dialog.get());
    memo->SetParent(dialog.get());
    memo->Lines()->Assign(Memo1->Lines());
    for (TModalResult result : {mrOk, mrCancel}) {
        auto* button = new TButton(dialog.get());
        button->SetParent(dialog.get());
        button->SetModalResult(result);
        // Captures result by value because the loop variable is gone when the button is pressed.
        // The caption proves that an answer really clicked the button and didn't just end the
        // dialog.
        button->OnClick = [this, result](TObject*) {
            Label1->SetCaption(result == mrOk ? "pressed OK" : "pressed Cancel");
        };
    }
    // Copies the lines while the dialog, and with it the memo, still exists. After a cancel Memo1
    // keeps what it had.
    if (dialog->ShowModal() == mrOk) Memo1->Lines()->Assign(memo->Lines());
}

void TScriptTestForm::AskButtonClick(TObject*) {
    const TModalResult answer = MessageDlg("Really?", mtConfirmation, {mbYes, mbNo}, 0);
    // Anything but mrYes counts as "no".
    Label1->SetCaption(answer == mrYes ? "yes" : "no");
}

void TScriptTestForm::Combo1Change(TObject*) {
    // Reads the combo box and not the script's words, so the caption shows that Text already holds
    // the new item when OnChange runs.
    Label1->SetCaption("chose " + Combo1->Text());
}

void TScriptTestForm::Timer1Timer(TObject*) {
    // One count per firing, which lets a test see how many times the timer fired during a wait.
    Label1->SetCaption("tick " + IntToStr(++Ticks));
}

void TScriptTestForm::ClearList1Click(TObject*) {
    List1->Clear();
}

}  // namespace vcl::script_test
