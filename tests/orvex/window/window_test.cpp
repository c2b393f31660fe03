#include <gtest/gtest.h>

#include "support/headless_fixture.h"
#include "window/veskorvex_form.h"

namespace {

using namespace vcl;
using orvex::TVeskOrvexForm;

class DebuggerWindow : public vcl::testing::HeadlessTest {
protected:
    void SetUp() override {
        HeadlessTest::SetUp();
        window = new TVeskOrvexForm(Application);
    }
    void TearDown() override {
        delete window;
        HeadlessTest::TearDown();
    }

    TVeskOrvexForm* window = nullptr;
};

TEST_F(DebuggerWindow, IsBuiltFromItsLayout) {
    EXPECT_EQ(window->Caption(), "Orvex");
    EXPECT_EQ(window->ClientWidth(), 274);
    EXPECT_EQ(window->ClientHeight(), 372);
    EXPECT_EQ(window->Menu(), window->MainMenu1);
    EXPECT_EQ(window->PageControl1->ActivePage(), window->TabSheet1);
    EXPECT_EQ(window->cbForms->Style(), csDropDownList);
    EXPECT_TRUE(window->cbComps->Sorted());
    EXPECT_FALSE(window->cbForms->Sorted());
    for (TStringGrid* grid : {window->sgProp, window->sgEvt, window->sgData}) {
        EXPECT_EQ(grid->ColCount(), 2);
        EXPECT_EQ(grid->FixedRows(), 1);
        EXPECT_EQ(grid->FixedCols(), 0);
        EXPECT_EQ(grid->DefaultRowHeight(), 18);
        EXPECT_EQ(grid->ColWidths(0), 109);
        EXPECT_EQ(grid->Color(), clBtnFace);
        EXPECT_EQ(grid->ScrollBars(), ssVertical);
    }
    EXPECT_FALSE(window->sgProp->Options().Contains(goColSizing));
    EXPECT_TRUE(window->sgEvt->Options().Contains(goColSizing));
    EXPECT_EQ(window->sgData->ColWidths(1), 120) << "the resize handler leaves the data grid";
    EXPECT_EQ(window->ListSet->ItemHeight(), 13);
    EXPECT_TRUE(window->ListSet->MultiSelect());
    EXPECT_FALSE(window->ListSet->ExtendedSelect());
    for (TControl* editor : std::initializer_list<TControl*>{
             window->ComboColor, window->ComboCursor, window->ComboEnum, window->EditNum,
             window->EditStr, window->EditCh, window->ListSet})
        EXPECT_FALSE(editor->Visible()) << editor->Name();
    EXPECT_EQ(window->Timer1->Interval(), 2000u);
    EXPECT_FALSE(window->TopMost1->Checked());
    EXPECT_TRUE(window->N1->IsLine());
}

TEST_F(DebuggerWindow, CreateWritesHeaderLabelsAndFillsTheCursorAndColourListsOnce) {
    EXPECT_EQ(window->sgProp->Cells(0, 0), "Type: (click for detail)");
    EXPECT_EQ(window->sgEvt->Cells(0, 0), "Type: (click for detail)");
    EXPECT_EQ(window->sgData->Cells(0, 0), "Type:");
    std::vector<String> cursors, colours;
    GetCursorValues([&](const String& name) { cursors.push_back(name); });
    GetColorValues([&](const String& name) { colours.push_back(name); });
    ASSERT_EQ(window->ComboCursor->Items()->Count(), static_cast<int>(cursors.size()));
    ASSERT_EQ(window->ComboColor->Items()->Count(), static_cast<int>(colours.size()));
    for (size_t i = 0; i < cursors.size(); ++i)
        EXPECT_EQ(window->ComboCursor->Items()->Get(static_cast<int>(i)), cursors[i]);
    for (size_t i = 0; i < colours.size(); ++i)
        EXPECT_EQ(window->ComboColor->Items()->Get(static_cast<int>(i)), colours[i]);
    EXPECT_EQ(window->ComboEnum->Items()->Count(), 0);
    EXPECT_EQ(window->Session().Root(), nullptr);
    EXPECT_EQ(window->Session().EditState().InspectedObj(), nullptr);
    EXPECT_FALSE(window->Session().EditState().SubObjEditing());
}

TEST_F(DebuggerWindow, ShowsItselfOnceTwoSecondsAfterItWasBuilt) {
    headless.AdvanceTime(1999);
    EXPECT_FALSE(window->Visible());
    headless.AdvanceTime(1);
    EXPECT_TRUE(window->Visible());
    EXPECT_FALSE(window->Timer1->Enabled());
    window->Hide();
    headless.AdvanceTime(10000);
    EXPECT_FALSE(window->Visible()) << "the start-up timer fired a second time";
}

struct BesideCase {
    const char* name;
    TRect form;    // the program's active form
    TRect window;  // where the window comes up
};

// The window comes up beside the active form where the screen has room, at its top as
// far as the screen allows; where the screen has no room on either side, or it covers
// nothing, it stays where its layout put it (295, 107).
TEST_F(DebuggerWindow, ComesUpBesideTheActiveFormNotOverIt) {
    const int width = window->Width();
    const int height = window->Height();
    const BesideCase cases[] = {
        {"room on the right", Bounds(200, 100, 400, 300), Bounds(600, 100, width, height)},
        {"room on the left only", Bounds(500, 400, 450, 300),
         Bounds(500 - width, 768 - height, width, height)},
        {"no room", Bounds(200, 0, 700, 300), Bounds(295, 107, width, height)},
        {"covering nothing", Bounds(700, 0, 300, 300), Bounds(295, 107, width, height)},
    };
    for (const BesideCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto* form = new TForm(Application, TForm::CreateNewTag{});
        form->SetBoundsRect(c.form);
        form->Show();
        window->SetBounds(295, 107, width, height);
        window->Timer1->SetEnabled(true);
        headless.AdvanceTime(2000);
        EXPECT_EQ(window->BoundsRect(), c.window);
        window->Hide();
        delete form;
    }
}

TEST_F(DebuggerWindow, ResizeFitsTheListsToTheWindowAndColumnOneToEachGrid) {
    EXPECT_EQ(window->cbForms->Width(), 258);
    EXPECT_EQ(window->cbComps->Width(), 258);
    ASSERT_EQ(window->sgProp->ClientWidth(), 262);
    EXPECT_EQ(window->sgProp->ColWidths(1), 135);
    EXPECT_EQ(window->sgEvt->ColWidths(1), 135);

    window->SetClientWidth(400);
    EXPECT_EQ(window->cbForms->Width(), 400 - 16);
    EXPECT_EQ(window->sgProp->ColWidths(1), window->sgProp->ClientWidth() - 109 - 16 - 2);
    EXPECT_EQ(window->sgData->ColWidths(1), 120);
}

TEST_F(DebuggerWindow, AWiderEventsColumnZeroNarrowsColumnOneAtTheNextResize) {
    window->sgEvt->SetColWidths(0, 139);  // as a drag by the user leaves it
    window->SetClientWidth(275);
    int client = window->sgEvt->ClientWidth();
    EXPECT_EQ(window->sgEvt->ColWidths(1), client - 139 - 16 - 2);
    EXPECT_EQ(window->sgProp->ColWidths(1), client - 109 - 16 - 2);
}

TEST_F(DebuggerWindow, TopMostTwiceReturnsToNormalStyle) {
    window->TopMost1->InputClick();
    EXPECT_TRUE(window->TopMost1->Checked());
    EXPECT_EQ(window->FormStyle(), fsStayOnTop);
    window->TopMost1->InputClick();
    EXPECT_FALSE(window->TopMost1->Checked());
    EXPECT_EQ(window->FormStyle(), fsNormal);
}

TEST_F(DebuggerWindow, ClosingMinimizesAndRestoringKeepsEverything) {
    headless.AdvanceTime(2000);
    window->TopMost1->InputClick();
    window->sgProp->SetCells(1, 1, "kept");
    ASSERT_TRUE(input.CloseBox(*window));
    EXPECT_EQ(window->WindowState(), wsMinimized);
    EXPECT_TRUE(window->Visible());
    EXPECT_EQ(Screen->FormCount(), 1);
    ASSERT_TRUE(input.Restore(*window));
    EXPECT_EQ(window->WindowState(), wsNormal);
    EXPECT_EQ(window->FormStyle(), fsStayOnTop);
    EXPECT_EQ(window->sgProp->Cells(1, 1), "kept");
}

TEST_F(DebuggerWindow, InfoAndAboutShowTheirTextsWithTheInformationIconAndOneOkButton) {
    headless.AdvanceTime(2000);
    ASSERT_TRUE(input.ChooseMenu(*window, "Help|Info..."));
    ASSERT_TRUE(input.ChooseMenu(*window, "Help|About..."));
    const auto& boxes = headless.MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    const String title = "Orvex for vcl 5 (Rel. 01)";
    EXPECT_EQ(boxes[0].Text, title +
                                 "\r\r"
                                 "Usage: Select form and component you are interested in\r"
                                 "(also the form is listed among its components), and see\r"
                                 "its published properties, its events, and some mode data.\r\r"
                                 "Clicking on the first line shows RTTI information for\r"
                                 "the last property you've selected.\r\r"
                                 "Clicking on a value activates its editor (if available).\r"
                                 "Editors include: numbers, strings, characters,\r"
                                 "enumarations, sets, cursors, colors (double-click),\r"
                                 "string lists (double click).");
    EXPECT_EQ(boxes[1].Text, title + "\rRelease 4.01");
    for (const auto& box : boxes) {
        EXPECT_EQ(box.Type, mtInformation);
        EXPECT_EQ(box.Buttons, TMsgDlgButtons{mbOK});
    }
    EXPECT_EQ(window->FormStyle(), fsNormal);
}

}  // namespace
