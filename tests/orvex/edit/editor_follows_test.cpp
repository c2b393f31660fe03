// An open in-place editor through the commands that write or list the grid again: it
// is only ever shown over the row of the property it writes, with the value that
// property has, and it writes only to the object it was opened for, while that object
// lives and is still the inspected one.
#include <gtest/gtest.h>

#include <functional>

#include "changes/changes_commands.h"
#include "changes/changes_keys.h"
#include "changes/changes_popup.h"
#include "orvex/fixtures/drift_window.h"
#include "rows/grid_cells.h"

namespace orvex::testing {
namespace {

using namespace vcl;

class EditorFollows : public DriftWindow {
protected:
    void SetUp() override {
        DriftWindow::SetUp();
        AddChangesCommands(*window);
        popup = static_cast<TChangesPopup*>(window->FindComponent("ChangesPopup"));
        window->Activate();
    }

    void Press(Word key, TShiftState shift = {}) { ASSERT_TRUE(input.PressKey(key, shift)); }

    // The open editor lies over the value cell of the row that shows the edited
    // property, and that row shows the property of the object the editor writes.
    void ExpectEditorOverItsRow(const String& name) {
        TWinControl* editor = OpenEditor();
        ASSERT_NE(editor, nullptr) << name;
        const int row = Row(name);
        EXPECT_EQ(State().EditRow(), row) << name;
        EXPECT_EQ(CellPropInfo(Grid(), 0, row), State().EditProp()) << name;
        const TRect cell = CellOnPage(row);
        EXPECT_EQ(editor->Top(), cell.Top) << name;
        EXPECT_EQ(editor->Left(), cell.Left) << name;
        EXPECT_GE(row, Grid().TopRow()) << name << " is out of view";
        EXPECT_LT(row, Grid().TopRow() + Grid().VisibleRowCount()) << name << " is out of view";
    }

    void Revert(const String& name) {
        const TRect cell = Grid().CellRect(1, Row(name));
        ASSERT_TRUE(input.Click(Grid(), {cell.Left + 2, cell.Top + 2}, mbRight));
        ASSERT_TRUE(popup->IsOpen());
        ASSERT_TRUE(popup->Revert->Enabled());
        Application->Dispatch([&] { popup->InputChoose(popup->Revert); });
    }

    TChangesPopup* popup = nullptr;
};

TEST_F(EditorFollows, UndoRedoAndRevertShowTheNewValueInTheEditorStillOverItsRow) {
    ClickValue("Count");
    ASSERT_TRUE(input.TypeText("42"));
    Press(VK_RETURN);
    ASSERT_EQ(gadget->GetCount(), 42);
    ClickValue("Count");
    ASSERT_EQ(window->EditNum->Text(), "42");

    Press('Z', {ssCtrl});
    EXPECT_EQ(gadget->GetCount(), 5);
    EXPECT_EQ(window->EditNum->Text(), "5");
    ExpectEditorOverItsRow("Count");
    Press('Y', {ssCtrl});
    EXPECT_EQ(gadget->GetCount(), 42);
    EXPECT_EQ(window->EditNum->Text(), "42");
    ExpectEditorOverItsRow("Count");
    Revert("Count");
    EXPECT_EQ(gadget->GetCount(), 5);
    EXPECT_EQ(window->EditNum->Text(), "5");
    ExpectEditorOverItsRow("Count");

    const int writes = gadget->CountWrites;
    ClickElsewhere();
    EXPECT_EQ(gadget->GetCount(), 5);
    EXPECT_EQ(gadget->CountWrites, writes) << "leaving the shown value writes nothing";
}

// Refreshing lists the rows again from the top; a grid turned to its end turns back
// part of the way, and the editor goes with its row.
TEST_F(EditorFollows, AListingThatMovesTheRowsTakesTheEditorWithItsRow) {
    Grid().SetTopRow(Grid().RowCount() - 1);
    const int topBefore = Grid().TopRow();
    ClickValue("    Level");
    ASSERT_TRUE(input.TypeText("9"));
    Command("Refresh Values");
    ASSERT_NE(Grid().TopRow(), topBefore) << "the listing did not move the rows";
    ExpectEditorOverItsRow("    Level");
    EXPECT_EQ(window->EditNum->Text(), "9") << "the value is as it was: the typing stays";
    ClickElsewhere();
    EXPECT_EQ(gadget->GetLook()->GetLevel(), 9);
}

// A grid turned by the user takes the editor along, out of sight while its row is.
TEST_F(EditorFollows, TurningTheGridTakesTheEditorAlongAndOutOfSight) {
    const int writes = gadget->CountWrites;
    ClickValue("Count");
    ASSERT_TRUE(input.TypeText("12"));
    Grid().SetTopRow(Row("Count") + 1);
    EXPECT_EQ(window->EditNum->Height(), 0);
    EXPECT_TRUE(window->EditNum->Focused());
    Grid().SetTopRow(1);
    ExpectEditorOverItsRow("Count");
    EXPECT_EQ(window->EditNum->Height(), CellOnPage(Row("Count")).Height());
    EXPECT_EQ(window->EditNum->Text(), "12");
    EXPECT_EQ(gadget->CountWrites, writes);
}

// The object an editor was opened for, freed before the editor is left: after a refresh
// the grid lists the root in its place, whose rows have the same properties.
struct FreedCase {
    const char* name;
    const char* root;       // the entry of the forms list
    const char* component;  // the entry of the components list
    const char* row;
    const char* typed;  // into the editor; nil: a cursor is chosen from the list after the
                        // refresh
    const char* refresh;
};

class TFreedMainForm : public TForm {
    VCL_CLASS(TFreedMainForm, TForm)
public:
    explicit TFreedMainForm(TComponent* owner) : TForm(owner, CreateNewTag{}) {}
};

VCL_PUBLISHED(TFreedMainForm, "EditorFollowsTest") {}

class EditorOfAFreedObject : public EditorWindow, public ::testing::WithParamInterface<FreedCase> {
protected:
    void SetUp() override {
        InspectorWindow::SetUp();
        Application->CreateForm(main);
        main->SetCaption("Program");
        added = new TButton(main);
        added->SetName("Added1");
        added->SetParent(main);
        second = new TForm(Application, TForm::CreateNewTag{});
        second->SetName("Second1");
        second->SetCaption("Second");
        Start();
        window->Activate();
    }

    // What the user does in the editor, or where the editor was once it is closed.
    void Edit(const FreedCase& c) {
        if (c.typed != nullptr) {
            EXPECT_TRUE(input.TypeText(c.typed));
        } else if (window->ComboCursor->Visible()) {
            window->ComboCursor->InputSelect(window->ComboCursor->Items()->IndexOf("crHandPoint"));
        }
    }

    TFreedMainForm* main = nullptr;
    TButton* added = nullptr;
    TForm* second = nullptr;
};

TEST_P(EditorOfAFreedObject, WritesNothingToTheObjectListedInItsPlace) {
    const FreedCase& c = GetParam();
    Choose(*window->cbForms, c.root);
    Choose(*window->cbComps, c.component);
    const int row = FindRow(Grid(), c.row);
    ASSERT_GE(row, 1);
    Grid().InputClickCell(1, row);
    ASSERT_NE(OpenEditor(), nullptr);
    if (c.typed != nullptr) Edit(c);
    if (second != nullptr && String(c.root) == "Second (TForm)")
        delete second;
    else
        delete added;
    Command(c.refresh);
    EXPECT_EQ(OpenEditor(), nullptr) << "the root's rows do not show the freed object";
    Edit(c);
    ClickElsewhere();
    EXPECT_EQ(main->Tag(), 0);
    EXPECT_EQ(main->Cursor(), crDefault);
    EXPECT_EQ(main->Hint(), "");
    EXPECT_TRUE(Session().Journal().Entries().empty());
    EXPECT_TRUE(headless.MessageBoxes().empty());
}

const FreedCase kFreedCases[] = {
    {"TagOfAFreedButton", "Program (TFreedMainForm)", "Added1: TButton", "Tag", "7",
     "Refresh Components"},
    {"CursorOfAFreedButton", "Program (TFreedMainForm)", "Added1: TButton", "Cursor", nullptr,
     "Refresh Components"},
    {"HintOfAFreedForm", "Second (TForm)", "Second1: TForm", "Hint", "x", "Refresh Forms"},
};

INSTANTIATE_TEST_SUITE_P(Cases, EditorOfAFreedObject, ::testing::ValuesIn(kFreedCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace orvex::testing
