// A form with one control of each kind on the Qt back end.
//
//   qt-controls-sample                     shows the form until its close box
//   qt-controls-sample --screenshot FILE   saves it, framed as a desktop window, off screen
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "qt/qt.h"
#include "vcl/buttons.h"
#include "vcl/comctrls.h"
#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"

using namespace vcl;

namespace {

// Makes the form that holds the parent the owner, so the form frees the control, while the parent
// only contains it on screen. The parent must therefore already be linked up to its form when this
// is called. The pointer returned is for further setup and must not be deleted by the caller.
template <class C>
C* Place(TWinControl* parent, int left, int top, int width, int height) {
    auto* control = new C(GetParentForm(parent));
    control->SetParent(parent);
    control->SetBounds(left, top, width, height);
    return control;
}

// The owner governs the item's lifetime and the parent its place in the menu. Passing a menu's
// root Items() gives a top-level entry, and passing an earlier result gives a submenu entry.
TMenuItem* AddItem(TComponent* owner, TMenuItem* parent, const String& caption) {
    auto* item = new TMenuItem(owner);
    item->SetCaption(caption);
    parent->Add(item);
    return item;
}

void BuildMenu(TForm* form) {
    auto* menu = new TMainMenu(form);
    TMenuItem* file = AddItem(form, menu->Items(), "&File");
    AddItem(form, file, "&Open...");
    // A caption of a single dash is drawn as a separator line.
    AddItem(form, file, "-");
    AddItem(form, file, "E&xit");
    TMenuItem* view = AddItem(form, menu->Items(), "&View");
    AddItem(form, view, "&Stay on Top")->SetChecked(true);
    AddItem(form, view, "&Grid Lines")->SetChecked(true);
    AddItem(form, menu->Items(), "&Help");
    form->SetMenu(menu);
}

void AddLabel(TWinControl* parent, int left, int top, const String& caption) {
    // The zero size is a placeholder, as a label by default sizes itself to its caption.
    auto* label = Place<TLabel>(parent, left, top, 0, 0);
    label->SetCaption(caption);
}

void BuildFields(TForm* form) {
    AddLabel(form, 8, 12, "&Name:");
    Place<TEdit>(form, 64, 8, 164, 21)->SetText("Ada Lovelace");
    AddLabel(form, 8, 40, "N&otes:");
    auto* memo = Place<TMemo>(form, 64, 36, 164, 60);
    memo->Lines()->Add("Analytical engine");
    memo->Lines()->Add("Notes, 1843");
    AddLabel(form, 8, 108, "&Colour:");
    auto* colours = Place<TComboBox>(form, 64, 104, 164, 21);
    for (const char* colour : {"Red", "Green", "Blue"}) colours->Items()->Add(colour);
    colours->SetText("Green");
    AddLabel(form, 8, 136, "&Size:");
    auto* sizes = Place<TComboBox>(form, 64, 132, 164, 21);
    // This style allows only picks from the list, so the value is chosen by index below, unlike
    // the colour box, whose text can be typed.
    sizes->SetStyle(csDropDownList);
    for (const char* size : {"Small", "Medium", "Large"}) sizes->Items()->Add(size);
    // The items must exist before one can be selected; index 1 is "Medium".
    sizes->SetItemIndex(1);
    auto* options = Place<TGroupBox>(form, 64, 160, 164, 66);
    options->SetCaption("Options");
    auto* wrap = Place<TCheckBox>(options, 10, 20, 140, 17);
    wrap->SetCaption("&Word wrap");
    wrap->SetChecked(true);
    // Radio buttons exclude one another within a parent, so both sit in the group box.
    auto* left = Place<TRadioButton>(options, 10, 42, 60, 17);
    left->SetCaption("&Left");
    left->SetChecked(true);
    Place<TRadioButton>(options, 78, 42, 60, 17)->SetCaption("&Right");
    AddLabel(form, 8, 238, "&Fruit:");
    auto* fruit = Place<TListBox>(form, 64, 236, 164, 84);
    fruit->SetMultiSelect(true);
    // With multiple selection on and extended selection off, a plain click toggles one item and
    // leaves the others as they are.
    fruit->SetExtendedSelect(false);
    for (const char* name : {"Apples", "Pears", "Plums", "Cherries", "Quinces"})
        fruit->Items()->Add(name);
    fruit->SetSelected(0, true);
    fruit->SetSelected(2, true);
}

// The components of a program, as an inspector's tree shows them.
void BuildTreePage(TForm* form, TPageControl* pages) {
    auto* page = new TTabSheet(form);
    page->SetCaption("Tree");
    page->SetPageControl(pages);
    auto* tree = new TTreeView(form);
    tree->SetParent(page);
    tree->SetAlign(alClient);
    TTreeNodes& nodes = *tree->Items();
    TTreeNode* main = nodes.Add(nullptr, "MainForm");
    TTreeNode* panel = nodes.AddChild(main, "Panel1");
    for (const char* name : {"Button1", "Edit1", "CheckBox1"}) nodes.AddChild(panel, name);
    nodes.AddChild(main, "Label1");
    TTreeNode* data = nodes.Add(nullptr, "DemoData");
    nodes.AddChild(data, "Timer1");
    nodes.AddChild(data, "Gadget1");
    // Expands the whole branch under MainForm, while DemoData is left as it was added.
    main->Expand(true);
    // Children count from 0 in the order added, so this selects "Edit1".
    tree->SetSelected(panel->Item(1));
}

void BuildPages(TForm* form) {
    auto* pages = Place<TPageControl>(form, 240, 8, 352, 312);
    auto* gridPage = new TTabSheet(form);
    gridPage->SetCaption("Grid");
    gridPage->SetPageControl(pages);
    auto* grid = new TStringGrid(form);
    grid->SetParent(gridPage);
    grid->SetAlign(alClient);
    grid->SetColCount(3);
    grid->SetRowCount(20);
    // Column 0 holds property names as ordinary cells, so no column is fixed; the default fixed
    // row stays as the header.
    grid->SetFixedCols(0);
    grid->SetDefaultRowHeight(18);
    // Adds column resizing to the default options instead of replacing them.
    grid->SetOptions(grid->Options() + TGridOptions{goColSizing});
    grid->SetColWidths(0, 100);
    grid->SetColWidths(1, 120);
    const char* header[] = {"Property", "Value", "Type"};
    for (int col = 0; col < 3; ++col) grid->SetCells(col, 0, header[col]);
    const char* rows[][3] = {{"Caption", "Sample", "String"}, {"Color", "clBtnFace", "TColor"},
                             {"Enabled", "True", "Boolean"},  {"Height", "480", "Integer"},
                             {"Left", "120", "Integer"},      {"Visible", "True", "Boolean"}};
    // Data starts below the header, hence row + 1: "Color", at rows[1][0], lands in column 0, grid
    // row 2, the row selected afterwards.
    for (int row = 0; row < 6; ++row)
        for (int col = 0; col < 3; ++col) grid->SetCells(col, row + 1, rows[row][col]);
    grid->SetRow(2);

    BuildTreePage(form, pages);

    auto* panelPage = new TTabSheet(form);
    panelPage->SetCaption("Panels");
    // The page must join the page control before Place is used on it, because Place looks up the
    // form through the parent chain.
    panelPage->SetPageControl(pages);
    auto* panel = Place<TPanel>(panelPage, 8, 8, 200, 60);
    panel->SetCaption("A raised panel");
    panel->SetBevelInner(bvLowered);
    Place<TBevel>(panelPage, 8, 80, 320, 2)->SetShape(bsTopLine);
}

void BuildButtons(TForm* form) {
    auto* bar = Place<TPanel>(form, 0, 0, 0, 41);
    // Bottom alignment takes over the position and width, so only the height of 41 given above
    // counts. From a client height of 372 that leaves 331, clear of the controls that end at 320.
    bar->SetAlign(alBottom);
    AddLabel(bar, 8, 14, "Ready.");
    Place<TButton>(bar, 296, 8, 90, 25)->SetCaption("&Apply");
    // The kind supplies the button's caption, so none is set.
    Place<TBitBtn>(bar, 400, 8, 90, 25)->SetKind(bkOK);
    Place<TBitBtn>(bar, 502, 8, 90, 25)->SetKind(bkCancel);
}

TForm* BuildForm() {
    auto* form = new TForm(nullptr, TCustomForm::CreateNewTag{});
    form->SetCaption("Controls");
    form->SetBounds(80, 60, 640, 480);
    BuildMenu(form);
    // Replaces the outer size given above, keeping the position. It follows BuildMenu so that the
    // menu bar is already present when the client area is sized to the 600 by 372 the fixed
    // coordinates assume.
    form->SetClientWidth(600);
    form->SetClientHeight(372);
    BuildFields(form);
    BuildPages(form);
    BuildButtons(form);
    return form;
}

}  // namespace

int main(int argc, char** argv) {
    const char* screenshot = nullptr;
    if (argc == 3 && std::strcmp(argv[1], "--screenshot") == 0) {
        screenshot = argv[2];
        // Must come before the widget set starts, since Qt picks its platform when the application
        // object is created. The final 1 overrides a value already in the environment.
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // Hides the sample's own option from Qt; the file name has already been kept.
        argc = 1;
    }
    UseQtWidgetSet(argc, argv);
    std::unique_ptr<TForm> form(BuildForm());
    form->Show();
    bool saved = true;
    if (screenshot == nullptr) {
        // The loop ends once the form is no longer visible, which is what closing it brings about.
        WidgetSet().Run([&form] { return !form->Visible(); });
    } else {
        // Lets pending show and paint events run before the picture is taken.
        Application->ProcessMessages();
        saved = SaveQtScreenshot(screenshot);
        if (!saved) std::cerr << "cannot write " << screenshot << '\n';
    }
    ReleaseQtWidgetSet();
    return saved ? 0 : 1;
}
