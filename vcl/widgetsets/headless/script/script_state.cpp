// State printers, one per kind of component; each writes the lines of the kinds it
// knows and leaves the others alone.
#include "script_state.h"

#include <functional>

#include "script_tree.h"
#include "script_values.h"
#include "vcl/comctrls.h"
#include "vcl/forms.h"
#include "vcl/graphics.h"
#include "vcl/grids.h"
#include "vcl/menus.h"
#include "vcl/stdctrls.h"

namespace vcl::script {

namespace {

// The value goes out as it stands, without quotes of its own, so a line break inside it would
// split the line.
void Line(std::ostream& out, std::string_view name, const String& value) {
    out << name << " = " << value << '\n';
}

// A published property under its own name, when the class publishes it.
void PublishedLine(std::ostream& out, const TObject& object, std::string_view name) {
    if (PPropInfo prop = GetPropInfo(&object, name))
        Line(out, name, PropertyValueText(object, prop));
}

// Takes the name from the type information of E, so the output reads `WindowState = wsNormal`
// instead of a number.
template <class E>
String EnumName(E value) {
    return GetEnumName(TypeInfoOf<E>(), static_cast<int>(value));
}

// A component without a name gives an empty text, which keeps it apart from `nil` for no
// component.
String NameOrNil(const TComponent* component) {
    return component ? component->Name() : String("nil");
}

// One line for each item, numbered from 0, such as `2: "Red" [selected]`; an empty list writes
// nothing. The caller supplies the test because the classes keep their selection differently: one
// index, a flag for each item, or none.
void ItemLines(std::ostream& out, const TStrings& items, const std::function<bool(int)>& selected) {
    for (int i = 0; i < items.Count(); ++i) {
        out << i << ": " << QuotedText(items.Get(i));
        if (selected(i)) out << " [selected]";
        out << '\n';
    }
}

void PrintTexts(std::ostream& out, const TComponent& component) {
    // Other components are left to PrintOtherComponent, which lists their readable published
    // properties; without this test a Caption there would appear twice.
    if (!dynamic_cast<const TControl*>(&component)) return;
    PublishedLine(out, component, "Caption");
    PublishedLine(out, component, "Text");
}

void PrintForm(std::ostream& out, const TComponent& component) {
    auto* form = dynamic_cast<const TCustomForm*>(&component);
    if (!form) return;
    Line(out, "WindowState", EnumName(form->WindowState()));
    Line(out, "BorderStyle", EnumName(form->BorderStyle()));
    Line(out, "FormStyle", EnumName(form->FormStyle()));
    Line(out, "Active", BooleanText(form->Active()));
    Line(out, "Modal", BooleanText(form->Modal()));
    Line(out, "ActiveControl", NameOrNil(form->ActiveControl()));
    // The line is missing when the form has no outline. The numbers are left, top, width and
    // height, not the right and bottom edges: a red outline from 10,20 to 110,70 prints `10, 20,
    // 100, 50 clRed`.
    if (const std::optional<TFormOutline>& outline = form->Outline()) {
        const TRect& r = outline->Bounds;
        Line(out, "Outline",
             Format("%d, %d, %d, %d %s",
                    {r.Left, r.Top, r.Width(), r.Height(), ColorToString(outline->Color)}));
    }
}

// Asks the control alone and does not look at its parents, so `Visible = True` does not prove that
// a user can see it.
void PrintPlacement(std::ostream& out, const TComponent& component) {
    auto* control = dynamic_cast<const TControl*>(&component);
    if (!control) return;
    Line(out, "Visible", BooleanText(control->Visible()));
    Line(out, "Enabled", BooleanText(control->Enabled()));
    Line(out, "Bounds",
         Format("%d, %d, %d, %d",
                {control->Left(), control->Top(), control->Width(), control->Height()}));
}

void PrintFocus(std::ostream& out, const TComponent& component) {
    auto* control = dynamic_cast<const TWinControl*>(&component);
    // Forms are left out, as PrintForm already tells whether they are active and which control has
    // their focus.
    if (control && !dynamic_cast<const TCustomForm*>(control))
        Line(out, "Focused", BooleanText(control->Focused()));
}

// A check box prints its state by name because it can also be grayed, which a Boolean could not
// show; a radio button has just the two.
void PrintButtonState(std::ostream& out, const TComponent& component) {
    if (auto* box = dynamic_cast<const TCustomCheckBox*>(&component))
        Line(out, "State", EnumName(box->State()));
    if (auto* radio = dynamic_cast<const TRadioButton*>(&component))
        Line(out, "Checked", BooleanText(radio->Checked()));
}

void PrintComboBox(std::ostream& out, const TComponent& component) {
    auto* combo = dynamic_cast<const TCustomComboBox*>(&component);
    if (!combo) return;
    Line(out, "ItemIndex", IntToStr(combo->ItemIndex()));
    Line(out, "DroppedDown", BooleanText(combo->DroppedDown()));
    // With nothing chosen ItemIndex is -1, which equals no index counted from 0, so no item is
    // marked.
    ItemLines(out, *combo->Items(), [combo](int i) { return i == combo->ItemIndex(); });
}

void PrintListBox(std::ostream& out, const TComponent& component) {
    auto* list = dynamic_cast<const TCustomListBox*>(&component);
    if (!list) return;
    Line(out, "ItemIndex", IntToStr(list->ItemIndex()));
    // Each item is asked for itself, so a list with multiple selection can show several marks
    // although ItemIndex names one item.
    ItemLines(out, *list->Items(), [list](int i) { return list->Selected(i); });
}

void PrintMemo(std::ostream& out, const TComponent& component) {
    if (auto* memo = dynamic_cast<const TCustomMemo*>(&component))
        ItemLines(out, *memo->Lines(), [](int) { return false; });
}

void PrintGrid(std::ostream& out, const TComponent& component) {
    auto* grid = dynamic_cast<const TCustomGrid*>(&component);
    if (!grid) return;
    Line(out, "ColCount", IntToStr(grid->ColCount()));
    Line(out, "RowCount", IntToStr(grid->RowCount()));
    Line(out, "FixedCols", IntToStr(grid->FixedCols()));
    Line(out, "FixedRows", IntToStr(grid->FixedRows()));
    Line(out, "Col", IntToStr(grid->Col()));
    Line(out, "Row", IntToStr(grid->Row()));
    Line(out, "TopRow", IntToStr(grid->TopRow()));
    Line(out, "LeftCol", IntToStr(grid->LeftCol()));
    auto* strings = dynamic_cast<const TStringGrid*>(grid);
    // Other grids stop here, after their counts and positions; only a string grid has texts to
    // print.
    if (!strings) return;
    // Goes through the whole grid from cell 0,0, fixed rows and columns included, whatever is
    // scrolled into view. A row reads `1: "a" | "b"*`, where the star marks a cell with an object
    // attached.
    for (int row = 0; row < strings->RowCount(); ++row) {
        out << row << ':';
        for (int col = 0; col < strings->ColCount(); ++col) {
            out << (col ? " | " : " ") << QuotedText(strings->Cells(col, row));
            if (strings->Objects(col, row)) out << '*';
        }
        out << '\n';
    }
}

void PrintPageControl(std::ostream& out, const TComponent& component) {
    if (auto* pages = dynamic_cast<const TPageControl*>(&component))
        Line(out, "ActivePage", NameOrNil(pages->ActivePage()));
}

// The selection, the top row and the count of nodes, then each row: `ROW: "path"`,
// marked [expanded] or, for a node with a button, [collapsed], and [selected].
void PrintTreeView(std::ostream& out, const TComponent& component) {
    auto* tree = dynamic_cast<const TCustomTreeView*>(&component);
    if (!tree) return;
    const auto pathOrNil = [](const TTreeNode* node) {
        return node ? NodePath(*node) : String("nil");
    };
    Line(out, "Selected", pathOrNil(tree->Selected()));
    Line(out, "TopItem", pathOrNil(tree->TopItem()));
    Line(out, "Count", IntToStr(tree->Items()->Count()));
    int row = 0;
    // GetNextVisible passes over the children of collapsed nodes, so there can be fewer rows than
    // Count: a lone collapsed root with three children gives `Count = 4` and one row. Rows are
    // numbered from the first node, not from TopItem.
    for (const TTreeNode* node = tree->Items()->GetFirstNode(); node;
         node = node->GetNextVisible(), ++row) {
        out << row << ": " << NodePath(*node);
        // A node without children that is not expanded gets neither mark.
        if (node->Expanded())
            out << " [expanded]";
        else if (node->HasChildren())
            out << " [collapsed]";
        if (node->Selected()) out << " [selected]";
        out << '\n';
    }
}

void PrintOtherComponent(std::ostream& out, const TComponent& component) {
    if (dynamic_cast<const TControl*>(&component)) return;
    // Events are passed over, and so are properties that can only be written, which have no value
    // to read.
    for (PPropInfo prop : GetPropList(&component))
        if (prop->PropType->Kind != tkMethod && prop->Readable())
            Line(out, prop->Name.str(), PropertyValueText(component, prop));
}

// Whether it is open and on what, then its commands: `INDEX: "caption"`, with the marks
// of what a user sees.
void PrintPopupMenu(std::ostream& out, const TComponent& component) {
    auto* popup = dynamic_cast<const TPopupMenu*>(&component);
    if (!popup) return;
    Line(out, "Open", BooleanText(popup->IsOpen()));
    Line(out, "PopupComponent", NameOrNil(popup->PopupComponent()));
    const TMenuItem& root = *popup->Items();
    // Only the top level is listed; an item with items of its own is marked [submenu] and not
    // entered. Hidden items keep their place in the numbering, so the index is the one in `Items`,
    // not the row a user sees.
    for (int i = 0; i < root.Count(); ++i) {
        const TMenuItem& item = *root.Items(i);
        out << i << ": " << QuotedText(item.Caption());
        if (item.Count() > 0) out << " [submenu]";
        if (item.Checked()) out << " [checked]";
        if (!item.Enabled()) out << " [disabled]";
        if (!item.Visible()) out << " [hidden]";
        out << '\n';
    }
}

using TStatePrinter = void (*)(std::ostream&, const TComponent&);

// The order here is the order of the output. Every printer is tried on every component and returns
// when the type does not fit, so several can add lines: a form gets its texts, its form lines and
// its placement, and a popup menu its published properties, then its commands. A printer for a new
// kind does nothing until it is listed here.
constexpr TStatePrinter StatePrinters[] = {
    PrintTexts,    PrintForm,           PrintPlacement, PrintFocus, PrintButtonState,
    PrintComboBox, PrintListBox,        PrintMemo,      PrintGrid,  PrintPageControl,
    PrintTreeView, PrintOtherComponent, PrintPopupMenu,
};

}  // namespace

// Starts with a heading such as `MainForm.Button1: TButton`; `path` is printed as the caller gave
// it and not checked against the component.
void PrintState(std::ostream& out, const String& path, const TComponent& component) {
    out << path << ": " << component.ClassName() << '\n';
    for (TStatePrinter print : StatePrinters) print(out, component);
}

}  // namespace vcl::script
