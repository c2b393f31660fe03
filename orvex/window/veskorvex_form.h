// The debugger window: its controls as read from its layout, its handlers, and the
// session it is a view of: what it inspects and edits, and the commands on that, live in
// the session; the window shows them in its lists and grids.
#pragma once

#include "session/inspector_session.h"
#include "vcl/buttons.h"
#include "vcl/comctrls.h"
#include "vcl/dialogs.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"

namespace orvex {

class TVeskOrvexForm : public vcl::TForm {
    VCL_CLASS(TVeskOrvexForm, vcl::TForm)
public:
    // Builds the window from its layout, with a session that lists nothing yet.
    explicit TVeskOrvexForm(const vcl::TFormOwner& owner);
    // The components the window owns go first (the Changes window among them), while the
    // session they are views of is still there.
    ~TVeskOrvexForm() override;

    // The controls of the layout, filled by the form reader.
    vcl::TColorDialog* ColorDialog1 = nullptr;
    vcl::TFontDialog* FontDialog1 = nullptr;
    vcl::TPageControl* PageControl1 = nullptr;
    vcl::TTabSheet* TabSheet1 = nullptr;
    vcl::TTabSheet* TabSheet2 = nullptr;
    vcl::TStringGrid* sgProp = nullptr;
    vcl::TPanel* Panel1 = nullptr;
    vcl::TComboBox* cbComps = nullptr;
    vcl::TMainMenu* MainMenu1 = nullptr;
    vcl::TComboBox* cbForms = nullptr;
    vcl::TStringGrid* sgEvt = nullptr;
    vcl::TMenuItem* Options1 = nullptr;
    vcl::TMenuItem* RefreshForms1 = nullptr;
    vcl::TMenuItem* RefreshComponents1 = nullptr;
    vcl::TMenuItem* Help1 = nullptr;
    vcl::TMenuItem* About1 = nullptr;
    vcl::TMenuItem* RefreshValues1 = nullptr;
    vcl::TComboBox* ComboColor = nullptr;
    vcl::TComboBox* ComboCursor = nullptr;
    vcl::TComboBox* ComboEnum = nullptr;
    vcl::TEdit* EditNum = nullptr;
    vcl::TEdit* EditStr = nullptr;
    vcl::TMenuItem* N1 = nullptr;
    vcl::TMenuItem* TopMost1 = nullptr;
    vcl::TEdit* EditCh = nullptr;
    vcl::TListBox* ListSet = nullptr;
    vcl::TMenuItem* Info1 = nullptr;
    vcl::TTimer* Timer1 = nullptr;
    vcl::TTabSheet* TabSheet3 = nullptr;
    vcl::TStringGrid* sgData = nullptr;

    // Event handlers, bound by name from the layout.
    void FormCreate(vcl::TObject* Sender);
    void FormClose(vcl::TObject* Sender, vcl::TCloseAction& Action);
    void FormResize(vcl::TObject* Sender);
    void Timer1Timer(vcl::TObject* Sender);
    void cbFormsChange(vcl::TObject* Sender);
    void cbCompsChange(vcl::TObject* Sender);
    void RefreshForms1Click(vcl::TObject* Sender);
    void RefreshComponents1Click(vcl::TObject* Sender);
    void RefreshValues1Click(vcl::TObject* Sender);
    void TopMost1Click(vcl::TObject* Sender);
    void Info1Click(vcl::TObject* Sender);
    void About1Click(vcl::TObject* Sender);
    void sgPropSelectCell(vcl::TObject* Sender, vcl::Integer ACol, vcl::Integer ARow,
                          vcl::Boolean& CanSelect);
    void sgDataSelectCell(vcl::TObject* Sender, vcl::Integer ACol, vcl::Integer ARow,
                          vcl::Boolean& CanSelect);
    void sgMouseDown(vcl::TObject* Sender, vcl::TMouseButton Button, vcl::TShiftState Shift,
                     vcl::Integer X, vcl::Integer Y);
    void sgPropDblClick(vcl::TObject* Sender);
    void sgPropTopLeftChanged(vcl::TObject* Sender);
    void ComboColorChange(vcl::TObject* Sender);
    void ComboColorDblClick(vcl::TObject* Sender);
    void ComboCursorChange(vcl::TObject* Sender);
    void ComboEnumChange(vcl::TObject* Sender);
    void ComboEnumDblClick(vcl::TObject* Sender);
    void RefreshOnExit(vcl::TObject* Sender);
    void EditChange(vcl::TObject* Sender);
    void EditNumExit(vcl::TObject* Sender);
    void EditNumKeyPress(vcl::TObject* Sender, vcl::Char& Key);
    void EditStrExit(vcl::TObject* Sender);
    void EditChExit(vcl::TObject* Sender);
    void EditKeyDown(vcl::TObject* Sender, vcl::Word& Key, vcl::TShiftState Shift);
    void ListSetClick(vcl::TObject* Sender);

    // The window's commands. ShowNow brings the window up as its start-up timer does:
    // beside the active form, with the forms listed.
    void ShowNow();
    void AddToCombo(const vcl::String& name);
    // Refills the property and event grids, and the data grid, from the inspected object.
    void UpdateProps();
    void UpdateData();
    void EditStringList(vcl::TStrings* list);

    // What the window inspects and edits, and the commands on it.
    TInspectorSession& Session() { return session_; }
    const TInspectorSession& Session() const { return session_; }

private:
    // Shows what the session did: the lists and grids filled again from it.
    class TSessionFollower final : public TSessionView {
    public:
        explicit TSessionFollower(TVeskOrvexForm& window);
        void RootsListed() override;
        void ComponentsListed() override;
        void ComponentChosen() override;
        void PropertyChosen(const vcl::String& path) override;
        void ValuesChanged() override;

    private:
        TVeskOrvexForm& window_;
    };

    // The forms list and the components list, from what the session listed last.
    void UpdateFormsCombo();
    void UpdateCompsCombo();
    // Makes the row of the property at `path` the current one of its grid, on its name,
    // with its page shown; nothing where no row shows it.
    void ChooseRowOf(const vcl::String& path);

    // The list that AddToCombo fills.
    vcl::TComboBox* ComboToFill = nullptr;
    TInspectorSession session_;
    TSessionFollower follower_{*this};
};

// The title line of the Info and About texts.
vcl::String TitleLine();
// The texts of the Info and About message boxes, lines joined by a carriage return.
vcl::String InfoText();
vcl::String AboutText();

}  // namespace orvex
