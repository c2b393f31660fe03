// Selecting cells of the property and event grids: the header, the property being
// edited, and which in-place editor opens over the cell, filled with what.
#include <gtest/gtest.h>

#include "orvex/fixtures/editor_window.h"
#include "rows/grid_cells.h"

namespace orvex::testing {
namespace {

using namespace vcl;

using EditorActivation = EditorWindow;

// Clicks cells of the two grids and checks what a selection leaves behind: the type name in the
// header, the edited property and row in State, and the editor that is open, if there is one. A
// value cell sets the edited property and may open an editor filled from the gadget, while a name
// cell changes only the header. Tests that change the gadget directly run Refresh Values before
// they click. Sub-object rows carry four leading spaces; opening an editor on one makes the
// sub-object the inspected object until the editor is left.
TEST_F(EditorActivation, TheNameCellNamesTheTypeInTheHeaderAndEditsNothing) {
    ClickValue("Count");
    ClickName("Mood");
    EXPECT_EQ(Grid().Cells(1, 0), "TGadgetMood");
    EXPECT_EQ(HeaderType(Grid()), TypeInfoOf<TGadgetMood>());
    EXPECT_EQ(State().EditProp(), GetPropInfo(gadget, "Count")) << "the value cell selected last";
    EXPECT_EQ(State().EditRow(), Row("Count"));
    EXPECT_EQ(OpenEditor(), nullptr);
}

// One row of the table below: the row name as the grid shows it, indentation included, the change
// made to the gadget first, the Name of the editor expected to open and the text it must hold.
struct EditorCase {
    const char* row;
    std::function<void(TKindsGadget&)> assign;
    const char* editor;
    String text;
};

TEST_F(EditorActivation, EachKindOpensItsEditorOverTheCellWithTheValueAndTheFocus) {
    // Big is unsigned but shown as signed 32-bit: 4000000000 - 4294967296 = -294967296. A space
    // would be invisible, so it appears as its code, #32, while Z stands for itself. A cursor or
    // colour without a name falls back to its number, in hexadecimal for the colour.
    const EditorCase cases[] = {
        {"Count", [](TKindsGadget& g) { g.SetCount(42); }, "EditNum", "42"},
        {"Offset", [](TKindsGadget& g) { g.Offset = -11; }, "EditNum", "-11"},
        {"Big", [](TKindsGadget& g) { g.Big = 4000000000u; }, "EditNum", "-294967296"},
        {"LowerColor", [](TKindsGadget& g) { g.LowerColor = TLowerColor(clRed); }, "EditNum",
         "255"},
        {"Title", [](TKindsGadget& g) { g.SetTitle("Hi there"); }, "EditStr", "Hi there"},
        {"Code", [](TKindsGadget& g) { g.Code = "abc"; }, "EditStr", "abc"},
        {"Name", [](TKindsGadget&) {}, "EditStr", "Gadget"},
        {"Letter", [](TKindsGadget& g) { g.Letter = ' '; }, "EditCh", "#32"},
        {"Letter", [](TKindsGadget& g) { g.Letter = 'Z'; }, "EditCh", "Z"},
        {"Mood", [](TKindsGadget& g) { g.Mood = gmAngry; }, "ComboEnum", "gmAngry"},
        {"Active", [](TKindsGadget& g) { g.Active = true; }, "ComboEnum", "True"},
        {"Cursor", [](TKindsGadget& g) { g.Cursor = crHourGlass; }, "ComboCursor", "crHourGlass"},
        {"Cursor", [](TKindsGadget& g) { g.Cursor = TCursor(42); }, "ComboCursor", "42"},
        {"Color", [](TKindsGadget& g) { g.SetColor(clRed); }, "ComboColor", "clRed"},
        {"Color", [](TKindsGadget& g) { g.SetColor(MakeColor(0x123456)); }, "ComboColor",
         "$00123456"},
        {"    Level", [](TKindsGadget& g) { g.GetLook()->SetLevel(-5); }, "EditNum", "-5"},
        {"    Shade", [](TKindsGadget& g) { g.GetLook()->Shade = clBlue; }, "ComboColor", "clBlue"},
    };
    for (const EditorCase& c : cases) {
        SCOPED_TRACE(String(c.row) + " -> " + c.editor + " " + c.text);
        c.assign(*gadget);
        Command("Refresh Values");
        const int row = Row(c.row);
        ClickValue(c.row);
        TWinControl* editor = OpenEditor();
        ASSERT_NE(editor, nullptr);
        EXPECT_EQ(editor->Name(), c.editor);
        EXPECT_EQ(editor->Text(), c.text);
        EXPECT_TRUE(editor->Focused());
        EXPECT_EQ(editor->BoundsRect(), CellOnPage(row))
            << "the editor lines up with the cell inside the grid's border";
        EXPECT_EQ(State().EditProp(), CellPropInfo(Grid(), 0, row));
        EXPECT_EQ(State().EditRow(), row);
        EXPECT_FALSE(State().EditChanged()) << "setting the text is no edit";
        if (editor == window->ComboColor) {
            // The colour box also keeps the colour as a number in its Tag, whether or not the text
            // is a colour name.
            EXPECT_EQ(window->ComboColor->Tag(),
                      GetOrdProp(State().InspectedObj(), State().EditProp()));
        }
        // Leaving closes the editor and ends a sub-object switch, so the next case starts from the
        // gadget again.
        ClickElsewhere();
        EXPECT_EQ(OpenEditor(), nullptr);
    }
}

TEST_F(EditorActivation, KindsWithoutAnEditorOnlyBecomeTheEditedProperty) {
    for (const char* name :
         {"Ratio", "WideLetter", "WideTitle", "Extra", "+Font", "Buddy", "    Font"}) {
        SCOPED_TRACE(name);
        const int row = Row(name);
        ClickValue(name);
        EXPECT_EQ(OpenEditor(), nullptr);
        EXPECT_EQ(State().EditProp(), CellPropInfo(Grid(), 0, row));
        EXPECT_EQ(State().EditRow(), row);
        EXPECT_EQ(Grid().Cells(1, 0), State().EditProp()->PropType->Name.str());
        // This holds for the indented Font row too: a sub-object's row that opens no editor leaves
        // no switch behind.
        EXPECT_EQ(State().InspectedObj(), gadget);
        EXPECT_FALSE(State().SubObjEditing());
    }
}

TEST_F(EditorActivation, AnEventValueCellBecomesTheEditedPropertyWithoutAnEditor) {
    // The event grid is on the second page, which has to be active before its cells are clicked.
    window->PageControl1->SetActivePage(window->TabSheet2);
    TStringGrid& events = *window->sgEvt;
    const int row = FindRow(events, "OnChange");
    // Row 0 is the header, so a found event is at row 1 or below; the assertion stops the test
    // before a click on a wrong row.
    ASSERT_GE(row, 1);
    events.InputClickCell(1, row);
    EXPECT_EQ(events.Cells(1, 0), "TNotifyEvent");
    EXPECT_EQ(State().EditProp(), GetPropInfo(gadget, "OnChange"));
    EXPECT_EQ(State().EditRow(), row);
    EXPECT_EQ(OpenEditor(), nullptr);
}

TEST_F(EditorActivation, TheEnumerationEditorListsTheValuesInOrderWithTheCurrentOneChosen) {
    gadget->Mood = gmBusy;
    Command("Refresh Values");
    ClickValue("Mood");
    EXPECT_EQ(EntryTexts(*window->ComboEnum),
              (std::vector<String>{"gmCalm", "gmBusy", "gmAngry", "gmSleepy"}));
    // The index follows declaration order: gmCalm is 0 and gmBusy 1.
    EXPECT_EQ(window->ComboEnum->ItemIndex(), 1);
    ClickValue("Active");
    // The same combo box serves both properties, so the entries for Mood must be replaced, not
    // added to.
    EXPECT_EQ(EntryTexts(*window->ComboEnum), (std::vector<String>{"False", "True"}));
    EXPECT_EQ(window->ComboEnum->ItemIndex(), 0);
}

// Gives one flag for each item in list order, so a comparison also catches an item marked by
// mistake.
std::vector<bool> Marks(const TListBox& list) {
    std::vector<bool> marks;
    for (int i = 0; i < list.Items()->Count(); ++i) marks.push_back(list.Selected(i));
    return marks;
}

std::vector<String> Items(const TListBox& list) {
    std::vector<String> items;
    for (int i = 0; i < list.Items()->Count(); ++i) items.push_back(list.Items()->Get(i));
    return items;
}

TEST_F(EditorActivation, TheSetEditorMarksTheMembersAndHangsEightRowsDownFromTheCell) {
    gadget->Moods = {gmBusy, gmSleepy};
    Command("Refresh Values");
    const int row = Row("Moods");
    ClickValue("Moods");
    TListBox& list = *window->ListSet;
    ASSERT_EQ(OpenEditor(), &list);
    EXPECT_EQ(Items(list), (std::vector<String>{"gmCalm", "gmBusy", "gmAngry", "gmSleepy"}));
    EXPECT_EQ(Marks(list), (std::vector<bool>{false, true, false, true}));
    const TRect cell = CellOnPage(row);
    // The list starts at the cell's top left corner and is as wide as the cell; 144 is eight rows
    // of 18.
    EXPECT_EQ(list.BoundsRect(), Bounds(cell.Left, cell.Top, cell.Width(), 144));
    EXPECT_TRUE(list.Focused());
}

TEST_F(EditorActivation, ASetOfValuesAboveOrdinalZeroMarksByTheElementsOwnBits) {
    // The list starts at gsTwo, whose ordinal is above zero, so an item's index is not its bit
    // number. Testing the bit at the bare index would mark the wrong item; here only item 1 may be
    // marked.
    gadget->Steps = {TGadgetLateStep(gsThree)};
    Command("Refresh Values");
    ClickValue("Steps");
    EXPECT_EQ(Items(*window->ListSet), (std::vector<String>{"gsTwo", "gsThree", "gsFour"}));
    EXPECT_EQ(Marks(*window->ListSet), (std::vector<bool>{false, true, false}));
}

TEST_F(EditorActivation, ASubObjectRowMakesTheSubObjectInspectedUntilTheEditorIsLeft) {
    ClickValue("    Level");
    EXPECT_EQ(OpenEditor(), window->EditNum);
    EXPECT_EQ(window->EditNum->Text(), "3");
    // The sub-object takes the place of the inspected object, and SavedObj keeps the component to
    // return to.
    EXPECT_EQ(State().InspectedObj(), gadget->GetLook());
    EXPECT_EQ(State().SavedObj(), gadget);
    EXPECT_TRUE(State().SubObjEditing());
    ClickElsewhere();
    EXPECT_EQ(State().InspectedObj(), gadget);
    EXPECT_FALSE(State().SubObjEditing());
}

TEST_F(EditorActivation, AFailedFillOpensNoEditorAndEndsTheSubObjectSwitch) {
    // From here on reading Level raises an error, which strikes while the editor is being filled,
    // so a switch to the sub-object has to be undone on that path as well.
    gadget->GetLook()->FailLevel = true;
    // Run as an event, so that the error ends up among the messages and not in the test.
    AsEvent([&] { ClickValue("    Level"); });
    EXPECT_EQ(Messages(), (std::vector<String>{"level unreadable."}));
    EXPECT_EQ(OpenEditor(), nullptr);
    EXPECT_EQ(State().InspectedObj(), gadget);
    EXPECT_FALSE(State().SubObjEditing());
}

TEST_F(EditorActivation, TabFromTheGridPassesTheHiddenEditors) {
    ClickName("Count");
    // A name cell opens no editor, so all of them are hidden, and none may take the focus on the
    // way round.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(input.Tab());
        TWinControl* target = input.KeyTarget();
        for (TWinControl* editor : Editors()) EXPECT_NE(target, editor) << editor->Name();
    }
}

TEST_F(EditorActivation, ARowOfAComponentFreedSinceTheListingOpensNothing) {
    // The grid keeps its rows after the component is gone, so a click must find out that the
    // object no longer exists before it reads anything from it. The indented row checks the same
    // for a sub-object that went with its owner.
    delete gadget;
    ClickValue("Count");
    ClickValue("    Level");
    EXPECT_EQ(OpenEditor(), nullptr);
    EXPECT_FALSE(State().SubObjEditing());
}

}  // namespace
}  // namespace orvex::testing
