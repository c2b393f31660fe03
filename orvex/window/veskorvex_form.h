// The debugger window: its controls as read from its layout, its state and its
// commands.
#pragma once

#include "vcl/buttons.h"
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"

namespace orvex {

using namespace vcl;

class TVeskOrvexForm : public TForm {
    VCL_CLASS(TVeskOrvexForm, TForm)
public:
    using TForm::TForm;

    // The controls of the layout, filled by the form reader.
    TColorDialog* ColorDialog1 = nullptr;
    TFontDialog* FontDialog1 = nullptr;
    TPageControl* PageControl1 = nullptr;
    TTabSheet* TabSheet1 = nullptr;
    TTabSheet* TabSheet2 = nullptr;
    TStringGrid* sgProp = nullptr;
    TPanel* Panel1 = nullptr;
    TComboBox* cbComps = nullptr;
    TMainMenu* MainMenu1 = nullptr;
    TComboBox* cbForms = nullptr;
    TStringGrid* sgEvt = nullptr;
    TMenuItem* Options1 = nullptr;
    TMenuItem* RefreshForms1 = nullptr;
    TMenuItem* RefreshComponents1 = nullptr;
    TMenuItem* Help1 = nullptr;
    TMenuItem* About1 = nullptr;
    TMenuItem* RefreshValues1 = nullptr;
    TComboBox* ComboColor = nullptr;
    TComboBox* ComboCursor = nullptr;
    TComboBox* ComboEnum = nullptr;
    TEdit* EditNum = nullptr;
    TEdit* EditStr = nullptr;
    TMenuItem* N1 = nullptr;
    TMenuItem* TopMost1 = nullptr;
    TEdit* EditCh = nullptr;
    TListBox* ListSet = nullptr;
    TMenuItem* Info1 = nullptr;
    TTimer* Timer1 = nullptr;
    TTabSheet* TabSheet3 = nullptr;
    TStringGrid* sgData = nullptr;

    // Event handlers, bound by name from the layout.
    void FormCreate(TObject* Sender);
    void FormClose(TObject* Sender, TCloseAction& Action);
    void FormResize(TObject* Sender);
    void Timer1Timer(TObject* Sender);
    void cbFormsChange(TObject* Sender);
    void cbCompsChange(TObject* Sender);
    void RefreshForms1Click(TObject* Sender);
    void RefreshComponents1Click(TObject* Sender);
    void RefreshValues1Click(TObject* Sender);
    void TopMost1Click(TObject* Sender);
    void Info1Click(TObject* Sender);
    void About1Click(TObject* Sender);
    void sgPropSelectCell(TObject* Sender, Integer ACol, Integer ARow, Boolean& CanSelect);
    void sgDataSelectCell(TObject* Sender, Integer ACol, Integer ARow, Boolean& CanSelect);
    void sgMouseDown(TObject* Sender, TMouseButton Button, TShiftState Shift, Integer X,
                     Integer Y);
    void sgPropDblClick(TObject* Sender);
    void ComboColorChange(TObject* Sender);
    void ComboColorDblClick(TObject* Sender);
    void ComboCursorChange(TObject* Sender);
    void ComboEnumChange(TObject* Sender);
    void ComboEnumDblClick(TObject* Sender);
    void RefreshOnExit(TObject* Sender);
    void EditChange(TObject* Sender);
    void EditNumExit(TObject* Sender);
    void EditNumKeyPress(TObject* Sender, Char& Key);
    void EditStrExit(TObject* Sender);
    void EditChExit(TObject* Sender);
    void ListSetClick(TObject* Sender);

    // The window's own operations.
    void AddToCombo(const String& name);
    void UpdateFormsCombo();
    void UpdateCompsCombo();
    void UpdateProps();
    void UpdateData();
    void EditStringList(TStrings* list);

    // The window state.
    TObject* InspectedObj = nullptr;
    TComponent* SavedObj = nullptr;
    Boolean SubObjEditing = false;
    TComponent* RootComp = nullptr;
    PPropInfo EditProp = nullptr;
    Integer EditRow = 0;
    TComboBox* ComboToFill = nullptr;
    Boolean EditChanged = false;
};

// The title line of the Info and About texts.
String TitleLine();
// The texts of the Info and About message boxes, lines joined by a carriage return.
String InfoText();
String AboutText();

}  // namespace orvex
