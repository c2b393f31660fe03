// A user's session with the demo and its debugger window on a desktop with a window
// manager, all by real mouse and keyboard input: every menu opened and closed, a choice
// in both lists, a value edited in the property grid, every dialog opened and closed
// without changing anything, then the window closed by its close box and brought back.
// Neither window may have moved, and the debugger window must come back as it was.
#include <QWindow>

#include "demo_desktop/demo_session.h"
#include "support/texts.h"

namespace vcl::testing {
namespace {

std::vector<String> Cells(const TStringGrid& grid) {
    std::vector<String> cells;
    for (int row = 0; row < grid.RowCount(); ++row)
        for (int col = 0; col < grid.ColCount(); ++col) cells.push_back(grid.Cells(col, row));
    return cells;
}

// What the debugger window shows the user: both lists with their choices, and the grids.
struct TInspectorView {
    std::vector<String> Forms, Comps;
    int FormIndex = -1, CompIndex = -1;
    std::vector<String> Prop, Evt, Data;

    explicit TInspectorView(const TVeskOrvexForm& window)
        : Forms(LinesOf(*window.cbForms->Items())),
          Comps(LinesOf(*window.cbComps->Items())),
          FormIndex(window.cbForms->ItemIndex()),
          CompIndex(window.cbComps->ItemIndex()),
          Prop(Cells(*window.sgProp)),
          Evt(Cells(*window.sgEvt)),
          Data(Cells(*window.sgData)) {}
};

TEST_F(DemoSession, EveryMenuListEditorAndDialogThenCloseAndRestoreLeaveTheWindowsAsTheyWere) {
    for (int title = 0; title < MenuBar()->actions().size(); ++title) {
        ClickAt(MenuTitle(title));
        EXPECT_TRUE(WaitFor(PopupOpen)) << "menu " << title;
        Key("Escape");
        EXPECT_TRUE(WaitFor([] { return !PopupOpen(); })) << "menu " << title;
    }

    ASSERT_NO_FATAL_FAILURE(Choose(*inspector->cbForms, "DemoData (TDemoData)"));
    ASSERT_NO_FATAL_FAILURE(Choose(*inspector->cbComps, "Gadget1: TSampleGadget"));
    demo::TSampleGadget* gadget = demoData->Gadget1;
    TStringGrid& grid = *inspector->sgProp;

    // A new title, typed into the string editor and confirmed with Enter.
    const int titleRow = RowOf(grid, "Title");
    ASSERT_GT(titleRow, 0) << "Title";
    ASSERT_NO_FATAL_FAILURE(SelectCell(grid, 1, titleRow));
    ASSERT_TRUE(WaitFor([&] { return inspector->EditStr->Focused(); }));
    Key("ctrl+a");
    Tool("xdotool", {"type", "--delay", "10", "Typed title"});
    Key("Return");
    EXPECT_TRUE(WaitFor([&] { return gadget->Title == "Typed title" && grid.Focused(); }));
    EXPECT_NE(grid.Cells(1, titleRow).find("Typed title"), String::npos);

    // The type details of the selected row's property, from the header row.
    const int fontRow = RowOf(grid, "+Font");
    ASSERT_GT(fontRow, 0) << "+Font";
    ASSERT_NO_FATAL_FAILURE(SelectCell(grid, 1, fontRow));
    // Its memo keeps the Enter key: the OK button is the next control.
    EXPECT_EQ(AnswerModal([&] { ClickAt(CellOnScreen(grid, 1, 0)); }, "Tab Return"),
              "RTTI Details for TFont");
    // The font dialog and the string list editor, by double-clicks.
    EXPECT_FALSE(
        AnswerModal([&] { DoubleClickAt(CellOnScreen(grid, 1, fontRow)); }, "Return").isEmpty());
    const int linesRow = RowOf(grid, "Lines");
    ASSERT_GT(linesRow, 0) << "Lines";
    ASSERT_NO_FATAL_FAILURE(SelectCell(grid, 1, linesRow));
    EXPECT_EQ(AnswerModal([&] { DoubleClickAt(CellOnScreen(grid, 1, linesRow)); }, "Escape"),
              "StringList Editor for Lines");
    // The message boxes of the Help menu.
    EXPECT_FALSE(AnswerModal([&] { ClickMenuItem(1, "&Info..."); }, "Return").isEmpty());
    EXPECT_FALSE(AnswerModal([&] { ClickMenuItem(1, "&About..."); }, "Return").isEmpty());
    EXPECT_EQ(gadget->Font()->Name(), "Arial");
    EXPECT_EQ(gadget->Font()->Height(), -13);
    EXPECT_EQ(gadget->Font()->Style(), TFontStyles{fsBold});
    EXPECT_EQ(gadget->Lines()->Count(), 2);
    EXPECT_EQ(ServerWindow(*inspector).Frame, inspectorFrame);
    EXPECT_EQ(ServerWindow(*mainForm).Frame, mainFrame);

    const TInspectorView before(*inspector);
    ClickAt(CloseBox());
    EXPECT_TRUE(WaitFor([&] {
        return Shows("Iconic", wsMinimized) && !Widget(*inspector)->windowHandle()->isExposed();
    }));
    Tool("wmctrl", {"-i", "-a", Id()});
    EXPECT_TRUE(WaitFor([&] { return Shows("Normal", wsNormal) && inspector->Active(); }));

    EXPECT_TRUE(WaitFor([&] { return ServerWindow(*inspector).Frame == inspectorFrame; }))
        << "the debugger window's frame";
    EXPECT_EQ(ServerWindow(*mainForm).Frame, mainFrame);
    const TInspectorView after(*inspector);
    EXPECT_EQ(after.Forms, before.Forms);
    EXPECT_EQ(after.FormIndex, before.FormIndex);
    EXPECT_EQ(after.Comps, before.Comps);
    EXPECT_EQ(after.CompIndex, before.CompIndex);
    EXPECT_EQ(after.Prop, before.Prop);
    EXPECT_EQ(after.Evt, before.Evt);
    EXPECT_EQ(after.Data, before.Data);
}

}  // namespace
}  // namespace vcl::testing
