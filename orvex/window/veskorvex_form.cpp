#include "window/veskorvex_form.h"

#include "edit/edit_routines.h"
#include "vcl/version.h"
#include "window/placement.h"

namespace orvex {

using namespace vcl;

String TitleLine() {
    return Format("Orvex for %s %d (Rel. 01)", {PlatformName, PlatformMajorVersion});
}

String InfoText() {
    static const char* const lines[] = {
        "",
        "Usage: Select form and component you are interested in",
        "(also the form is listed among its components), and see",
        "its published properties, its events, and some mode data.",
        "",
        "Clicking on the first line shows RTTI information for",
        "the last property you've selected.",
        "",
        "Clicking on a value activates its editor (if available).",
        "Editors include: numbers, strings, characters,",
        "enumarations, sets, cursors, colors (double-click),",
        "string lists (double click).",
    };
    String text = TitleLine();
    // Each line brings its carriage return in front, so the title needs none after it and the text
    // ends without one. The String around the return makes the plus a concatenation; two plain
    // character pointers cannot be added.
    for (const char* line : lines) text += String("\r") + line;
    return text;
}

String AboutText() {
    return TitleLine() + "\rRelease 4.01";
}

TVeskOrvexForm::TVeskOrvexForm(const TFormOwner& owner) : TForm(owner) {}

TVeskOrvexForm::~TVeskOrvexForm() {
    DestroyComponents();
}

// The layout has been read: the session gets the controls its editors drive.
void TVeskOrvexForm::FormCreate(TObject*) {
    session_.Reset();
    session_.SetControls({this, sgProp, ComboColor, ComboCursor, ComboEnum, EditNum, EditStr,
                          EditCh, ListSet, ColorDialog1, FontDialog1});
    PageControl1->SetActivePage(TabSheet1);
    sgProp->SetCells(0, 0, "Type: (click for detail)");
    sgEvt->SetCells(0, 0, "Type: (click for detail)");
    sgData->SetCells(0, 0, "Type:");
    auto addToCombo = [this](const String& name) { AddToCombo(name); };
    ComboToFill = ComboCursor;
    GetCursorValues(addToCombo);
    ComboToFill = ComboColor;
    GetColorValues(addToCombo);
}

void TVeskOrvexForm::AddToCombo(const String& name) {
    // Needs ComboToFill set. Appends without clearing, so a caller that refills a list has to
    // empty it first.
    ComboToFill->Items()->Add(name);
}

void TVeskOrvexForm::Timer1Timer(TObject*) {
    ShowNow();
}

void TVeskOrvexForm::ShowNow() {
    Timer1->SetEnabled(false);
    PlaceBesideActiveForm(*this);
    Show();
    session_.ListRoots();
}

void TVeskOrvexForm::FormResize(TObject*) {
    int scrollBar = GetSystemMetrics(SM_CXVSCROLL);
    cbForms->SetWidth(ClientWidth() - 2 * cbForms->Left());
    cbComps->SetWidth(ClientWidth() - 2 * cbComps->Left());
    for (TStringGrid* grid : {sgProp, sgEvt})
        grid->SetColWidths(1, grid->ClientWidth() - grid->ColWidths(0) - scrollBar - 2);
    FollowScroll(session_);
}

void TVeskOrvexForm::TopMost1Click(TObject*) {
    // The check mark flips first and the style is read back from it, so the menu and the window
    // cannot disagree.
    TopMost1->SetChecked(!TopMost1->Checked());
    SetFormStyle(TopMost1->Checked() ? fsStayOnTop : fsNormal);
}

void TVeskOrvexForm::FormClose(TObject*, TCloseAction& Action) {
    // Closing minimizes the window instead of hiding or freeing it, so its lists, grids and edit
    // state are still there when the user brings it back.
    Action = caMinimize;
}

void TVeskOrvexForm::Info1Click(TObject*) {
    MessageDlg(InfoText(), mtInformation, {mbOK}, 0);
}

void TVeskOrvexForm::About1Click(TObject*) {
    MessageDlg(AboutText(), mtInformation, {mbOK}, 0);
}

VCL_PUBLISHED(TVeskOrvexForm, "VesOrvex") {
    field("ColorDialog1", &TVeskOrvexForm::ColorDialog1);
    field("FontDialog1", &TVeskOrvexForm::FontDialog1);
    field("PageControl1", &TVeskOrvexForm::PageControl1);
    field("TabSheet1", &TVeskOrvexForm::TabSheet1);
    field("TabSheet2", &TVeskOrvexForm::TabSheet2);
    field("sgProp", &TVeskOrvexForm::sgProp);
    field("Panel1", &TVeskOrvexForm::Panel1);
    field("cbComps", &TVeskOrvexForm::cbComps);
    field("MainMenu1", &TVeskOrvexForm::MainMenu1);
    field("cbForms", &TVeskOrvexForm::cbForms);
    field("sgEvt", &TVeskOrvexForm::sgEvt);
    field("Options1", &TVeskOrvexForm::Options1);
    field("RefreshForms1", &TVeskOrvexForm::RefreshForms1);
    field("RefreshComponents1", &TVeskOrvexForm::RefreshComponents1);
    field("Help1", &TVeskOrvexForm::Help1);
    field("About1", &TVeskOrvexForm::About1);
    field("RefreshValues1", &TVeskOrvexForm::RefreshValues1);
    field("ComboColor", &TVeskOrvexForm::ComboColor);
    field("ComboCursor", &TVeskOrvexForm::ComboCursor);
    field("ComboEnum", &TVeskOrvexForm::ComboEnum);
    field("EditNum", &TVeskOrvexForm::EditNum);
    field("EditStr", &TVeskOrvexForm::EditStr);
    field("N1", &TVeskOrvexForm::N1);
    field("TopMost1", &TVeskOrvexForm::TopMost1);
    field("EditCh", &TVeskOrvexForm::EditCh);
    field("ListSet", &TVeskOrvexForm::ListSet);
    field("Info1", &TVeskOrvexForm::Info1);
    field("Timer1", &TVeskOrvexForm::Timer1);
    field("TabSheet3", &TVeskOrvexForm::TabSheet3);
    field("sgData", &TVeskOrvexForm::sgData);

    method("FormCreate", &TVeskOrvexForm::FormCreate);
    method("FormClose", &TVeskOrvexForm::FormClose);
    method("FormResize", &TVeskOrvexForm::FormResize);
    method("Timer1Timer", &TVeskOrvexForm::Timer1Timer);
    method("cbFormsChange", &TVeskOrvexForm::cbFormsChange);
    method("cbCompsChange", &TVeskOrvexForm::cbCompsChange);
    method("RefreshForms1Click", &TVeskOrvexForm::RefreshForms1Click);
    method("RefreshComponents1Click", &TVeskOrvexForm::RefreshComponents1Click);
    method("RefreshValues1Click", &TVeskOrvexForm::RefreshValues1Click);
    method("TopMost1Click", &TVeskOrvexForm::TopMost1Click);
    method("Info1Click", &TVeskOrvexForm::Info1Click);
    method("About1Click", &TVeskOrvexForm::About1Click);
    method("sgPropSelectCell", &TVeskOrvexForm::sgPropSelectCell);
    method("sgDataSelectCell", &TVeskOrvexForm::sgDataSelectCell);
    method("sgMouseDown", &TVeskOrvexForm::sgMouseDown);
    method("sgPropDblClick", &TVeskOrvexForm::sgPropDblClick);
    method("sgPropTopLeftChanged", &TVeskOrvexForm::sgPropTopLeftChanged);
    method("ComboColorChange", &TVeskOrvexForm::ComboColorChange);
    method("ComboColorDblClick", &TVeskOrvexForm::ComboColorDblClick);
    method("ComboCursorChange", &TVeskOrvexForm::ComboCursorChange);
    method("ComboEnumChange", &TVeskOrvexForm::ComboEnumChange);
    method("ComboEnumDblClick", &TVeskOrvexForm::ComboEnumDblClick);
    method("RefreshOnExit", &TVeskOrvexForm::RefreshOnExit);
    method("EditChange", &TVeskOrvexForm::EditChange);
    method("EditNumExit", &TVeskOrvexForm::EditNumExit);
    method("EditNumKeyPress", &TVeskOrvexForm::EditNumKeyPress);
    method("EditStrExit", &TVeskOrvexForm::EditStrExit);
    method("EditChExit", &TVeskOrvexForm::EditChExit);
    method("EditKeyDown", &TVeskOrvexForm::EditKeyDown);
    method("ListSetClick", &TVeskOrvexForm::ListSetClick);
}

}  // namespace orvex
