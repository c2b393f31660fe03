// Pointing commands that name a page control's tab or a point of a grid's client area.
#include "script_fixture.h"
#include "vcl/comctrls.h"

namespace vcl::script_test {
namespace {

// Points scripts at a page control and a string grid, then checks what was printed and what state
// the controls were left in. The fixture adds SheetA, SheetB and SheetC to the form before each of
// its tests, so a script can name a tab as form, page control and sheet. Tab tests read the
// outcome back through ActivePage. The grid tests use the plain fixture instead; one records the
// mouse presses that reach the grid's own event, the other the error text.
class ScriptPages : public ScriptTest {
protected:
    void SetUp() override {
        // Runs first, because the lines below need the base fixture's form as owner and parent.
        ScriptTest::SetUp();
        pages = new TPageControl(form.get());
        pages->SetName("Pages");
        pages->SetParent(form.get());
        pages->SetBounds(270, 110, 120, 120);
        for (const char* name : {"SheetA", "SheetB", "SheetC"}) {
            auto* sheet = new TTabSheet(form.get());
            sheet->SetName(name);
            // Drops the five letters of "Sheet", so SheetA is captioned "A": the scripts below
            // find a sheet by its name, not its caption.
            sheet->SetCaption(String(name).substr(5));
            sheet->SetPageControl(pages);
        }
    }

    TPageControl* pages = nullptr;
};

TEST_F(ScriptPages, ClickingATabByItsSheetsNameShowsThatPage) {
    EXPECT_EQ(Output("click ScriptForm.Pages.SheetC\n"
                     "print ScriptForm.Pages.ActivePage\n"
                     "click ScriptForm.Pages.sheetb\n"
                     "print ScriptForm.Pages.ActivePage"),
              "ScriptForm.Pages.ActivePage = SheetC\n"
              "ScriptForm.Pages.ActivePage = SheetB\n");
}

TEST_F(ScriptPages, ClickingAPointOnTheTabRowChoosesTheTabThere) {
    // Tabs count from 0, so this is SheetB's; one pixel in from the corner is inside it.
    const TRect tab = pages->TabRect(1);
    EXPECT_EQ(Output(Format("click ScriptForm.Pages %d %d\n", {tab.Left + 1, tab.Top + 1}) +
                     "print ScriptForm.Pages.ActivePage"),
              "ScriptForm.Pages.ActivePage = SheetB\n");
}

TEST_F(ScriptPages, CtrlTabAndCtrlShiftTabMoveBetweenThePages) {
    // SheetA goes forward to SheetB; two steps back then pass SheetA and wrap round to SheetC.
    EXPECT_EQ(Output("click ScriptForm.Pages.SheetA\n"
                     "key ctrl+tab\n"
                     "print ScriptForm.Pages.ActivePage\n"
                     "key ctrl+shift+tab\n"
                     "key ctrl+shift+tab\n"
                     "print ScriptForm.Pages.ActivePage"),
              "ScriptForm.Pages.ActivePage = SheetB\n"
              "ScriptForm.Pages.ActivePage = SheetC\n");
}

TEST_F(ScriptPages, AHiddenTabCannotBeClicked) {
    pages->Pages(1)->SetTabVisible(false);
    EXPECT_EQ(Run("click ScriptForm.Pages.SheetB").Output,
              "error: line 1: the tab of 'ScriptForm.Pages.SheetB' is hidden\n");
    // The refused click left the first page showing.
    EXPECT_EQ(pages->ActivePageIndex(), 0);
}

// Below the last row and on the line between two cells: points no cell names.
TEST_F(ScriptTest, PointingCommandsReachAnyPointOfAGridsClientArea) {
    TCustomGrid& grid = *form->Grid1;
    std::vector<TPoint> pressed;
    grid.OnMouseDown = [&](TObject*, TMouseButton, TShiftState, Integer x, Integer y) {
        pressed.push_back({x, y});
    };
    // Two rows leave free space under the last one for `below` to hit.
    grid.SetRowCount(2);
    const TRect last = grid.CellRect(0, 1);
    const TPoint below{5, last.Bottom + 3};
    // A rectangle's Right is the first pixel past it, here the line after column 0.
    const TPoint line{last.Right, last.Top + 2};
    EXPECT_EQ(Output(Format("mousedown ScriptForm.Grid1 at %d %d\n", {below.X, below.Y}) +
                     Format("mouseup ScriptForm.Grid1 at %d %d\n", {below.X, below.Y}) +
                     Format("click ScriptForm.Grid1 at %d %d\n", {line.X, line.Y}) +
                     Format("rclick ScriptForm.Grid1 AT %d %d", {below.X, below.Y})),
              "");
    // Four commands give three presses, as `mouseup` adds none.
    EXPECT_EQ(pressed, (std::vector<TPoint>{below, line, below}));
}

TEST_F(ScriptTest, APointOutsideTheGridOrWithoutBothNumbersFails) {
    EXPECT_EQ(Run("click ScriptForm.Grid1 at 500 5\nclick ScriptForm.Grid1 at 5").Output,
              "error: line 1: (500, 5) is outside the client area of 'ScriptForm.Grid1': X 500 is "
              "out of range (0 to 195)\n"
              "error: line 2: missing Y\n");
}

}  // namespace
}  // namespace vcl::script_test
