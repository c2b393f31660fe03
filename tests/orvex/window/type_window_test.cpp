// The type details window and the grid handlers that open it: ShowTypeDetails on its
// own, then the debugger window's header rows and data grid driven by the user's hand.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "orvex/typereport/type_report_lines.h"
#include "rows/grid_cells.h"
#include "support/headless_fixture.h"
#include "vcl/graphics.h"
#include "window/type_window.h"
#include "window/veskorvex_form.h"

namespace orvex {
namespace {

using namespace vcl;
using testing::Lines;
using testing::LinesOf;
using testing::ReportOf;

// The one component of class T that `owner` owns.
template <class T>
T* OwnedOne(const TComponent& owner) {
    T* found = nullptr;
    for (int i = 0; i < owner.ComponentCount(); ++i)
        if (Is<T>(owner.Components(i))) {
            EXPECT_EQ(found, nullptr) << "more than one " << T::StaticClass()->ClassName();
            found = static_cast<T*>(owner.Components(i));
        }
    return found;
}

class TypeDetails : public vcl::testing::HeadlessTest {
protected:
    // Queues the user's answer to the next details window: `look` sees it, then the
    // user presses its OK button.
    void PressOkOnNextWindow(std::function<void(TCustomForm&)> look = {}) {
        headless.OnNextModal([this, look](TCustomForm& shown) {
            if (look) look(shown);
            TBitBtn* ok = OwnedOne<TBitBtn>(shown);
            ASSERT_NE(ok, nullptr);
            EXPECT_TRUE(input.Click(*ok));
        });
    }
};

TEST_F(TypeDetails, IsADialogOfFixedSizeCentredOnTheScreenByComputation) {
    struct Case {
        int ScreenWidth, ScreenHeight, Left, Top;
    };
    for (Case c : {Case{1024, 768, 387, 234}, Case{1023, 767, 386, 233}, Case{300, 200, 25, 0}}) {
        SCOPED_TRACE(c.ScreenWidth);
        headless.SetScreenSize(c.ScreenWidth, c.ScreenHeight);
        TRect bounds;
        TFormBorderStyle border = bsNone;
        PressOkOnNextWindow([&](TCustomForm& shown) {
            bounds = shown.BoundsRect();
            border = shown.BorderStyle();
            EXPECT_EQ(shown.Position(), poDesigned);
        });
        ShowTypeDetails(TypeInfoBoolean());
        EXPECT_EQ(bounds, (TRect{c.Left, c.Top, c.Left + 250, c.Top + 300}));
        EXPECT_EQ(border, bsDialog);
    }
}

// The memo has the focus when the window comes up; Enter and Escape both close it.
TEST_F(TypeDetails, EnterAndEscapeCloseTheWindow) {
    for (Word key : {Word(VK_RETURN), Word(VK_ESCAPE)}) {
        SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Escape");
        bool closed = false;
        headless.OnNextModal([&](TCustomForm& shown) {
            EXPECT_TRUE(Is<TMemo>(input.KeyTarget()));
            EXPECT_TRUE(input.PressKey(key));
            closed = shown.ModalResult() == mrOk;
            if (!closed) shown.SetModalResult(mrCancel);
        });
        ShowTypeDetails(TypeInfoBoolean());
        EXPECT_TRUE(closed);
    }
}

TEST_F(TypeDetails, ShowsTheReportInAReadOnlyMemoAboveAnOkButton) {
    const PTypeInfo type = TypeInfoOf<TFontStyles>();
    PressOkOnNextWindow([&](TCustomForm& shown) {
        EXPECT_EQ(shown.Caption(), "RTTI Details for TFontStyles");
        EXPECT_EQ(shown.Owner(), Application);
        EXPECT_EQ(shown.ClassType(), TForm::StaticClass());
        EXPECT_EQ(shown.ComponentCount(), 2);
        const int width = shown.ClientWidth();
        const int height = shown.ClientHeight();

        TMemo* memo = OwnedOne<TMemo>(shown);
        ASSERT_NE(memo, nullptr);
        EXPECT_EQ(memo->Parent(), &shown);
        EXPECT_EQ(memo->BoundsRect(), (TRect{0, 0, width, height - 35}));
        EXPECT_TRUE(memo->ReadOnly());
        EXPECT_EQ(memo->Color(), clBtnFace);
        EXPECT_EQ(memo->ScrollBars(), ssVertical);
        EXPECT_EQ(LinesOf(*memo->Lines()), ReportOf(type));

        TBitBtn* ok = OwnedOne<TBitBtn>(shown);
        ASSERT_NE(ok, nullptr);
        EXPECT_EQ(ok->Parent(), &shown);
        EXPECT_EQ(ok->BoundsRect(), (TRect{width / 3, height - 32, width / 3 * 2, height - 2}));
        EXPECT_EQ(ok->Kind(), bkOK);
        EXPECT_EQ(ok->Caption(), BitBtnCaption(bkOK));

        for (const TComponent* part :
             {static_cast<const TComponent*>(&shown), static_cast<const TComponent*>(memo),
              static_cast<const TComponent*>(ok)})
            EXPECT_EQ(part->Name(), "");
    });
    ShowTypeDetails(type);
    EXPECT_EQ(headless.ModalCaptions(), std::vector<String>{"RTTI Details for TFontStyles"});
}

TEST_F(TypeDetails, TheWindowIsFreedWhenShowModalReturns) {
    const int formsBefore = Screen->FormCount();
    bool destroyed = false;
    PressOkOnNextWindow([&](TCustomForm& shown) {
        EXPECT_EQ(Screen->FormCount(), formsBefore + 1);
        shown.OnDestroy = [&](TObject*) { destroyed = true; };
    });
    ShowTypeDetails(TypeInfoInteger());
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(Screen->FormCount(), formsBefore);

    // Closed without the button, it goes just the same.
    ShowTypeDetails(TypeInfoInteger());
    EXPECT_EQ(Screen->FormCount(), formsBefore);
    EXPECT_EQ(headless.ModalCaptions().size(), 2u);
}

TEST_F(TypeDetails, AReportThatFailsFreesTheWindowBeforeItShowsAndPassesTheErrorOn) {
    TTypeData data;
    const TTypeInfo brokenSet{tkSet, "TBroken", &data};  // a set without an element type
    const int formsBefore = Screen->FormCount();
    EXPECT_THROW(ShowTypeDetails(&brokenSet), Exception);
    EXPECT_EQ(Screen->FormCount(), formsBefore);
    EXPECT_TRUE(headless.ModalCaptions().empty());
}

TEST_F(TypeDetails, NilTypeInformationIsRefusedWithoutAWindow) {
    EXPECT_THROW(ShowTypeDetails(nullptr), Exception);
    EXPECT_EQ(Screen->FormCount(), 0);
    EXPECT_TRUE(headless.ModalCaptions().empty());
}

// The debugger window, shown, with its grids as a user reaches them.
class GridHeader : public TypeDetails {
protected:
    void SetUp() override {
        TypeDetails::SetUp();
        window.reset(new TVeskOrvexForm(Application));
        window->Show();
    }

    TStringGrid& ShowPage(TStringGrid* grid) {
        window->PageControl1->SetActivePage(static_cast<TTabSheet*>(grid->Parent()));
        return *grid;
    }
    static TPoint CellCentre(const TStringGrid& grid, int col, int row) {
        const TRect cell = grid.CellRect(col, row);
        return {(cell.Left + cell.Right) / 2, (cell.Top + cell.Bottom) / 2};
    }
    bool Press(TStringGrid& grid, int col, int row, TMouseButton button = mbLeft) {
        return input.Click(grid, CellCentre(grid, col, row), button);
    }
    // Data rows as the Data tab gets them: a name and the type of the value.
    void AddDataRow(int row, const char* name, PTypeInfo type) {
        window->sgData->SetCells(0, row, name);
        SetCellTypeInfo(*window->sgData, 0, row, type);
    }

    std::unique_ptr<TVeskOrvexForm> window;
};

TEST_F(GridHeader, APressOnAHeaderThatNamesNoTypeOpensNothing) {
    for (TStringGrid* grid : {window->sgProp, window->sgEvt, window->sgData}) {
        SCOPED_TRACE(grid->Name());
        ShowPage(grid);
        EXPECT_TRUE(Press(*grid, 0, 0));
        EXPECT_TRUE(Press(*grid, 1, 0, mbRight));
    }
    EXPECT_TRUE(headless.ModalCaptions().empty());
}

TEST_F(GridHeader, APressWithAnyButtonOnEitherHeaderCellOpensTheNamedType) {
    TStringGrid& props = ShowPage(window->sgProp);
    WriteTypeHeader(props, TypeInfoOf<TColor>());
    Lines shownReport;
    PressOkOnNextWindow(
        [&](TCustomForm& shown) { shownReport = LinesOf(*OwnedOne<TMemo>(shown)->Lines()); });
    EXPECT_TRUE(Press(props, 1, 0));
    EXPECT_EQ(shownReport, ReportOf(TypeInfoOf<TColor>()));
    PressOkOnNextWindow();
    EXPECT_TRUE(Press(props, 0, 0, mbRight));

    TStringGrid& events = ShowPage(window->sgEvt);
    WriteTypeHeader(events, TypeInfoOf<TNotifyEvent>());
    PressOkOnNextWindow();
    EXPECT_TRUE(Press(events, 0, 0, mbMiddle));

    EXPECT_EQ(headless.ModalCaptions(),
              (std::vector<String>{"RTTI Details for TColor", "RTTI Details for TColor",
                                   "RTTI Details for TNotifyEvent"}));
    EXPECT_EQ(Screen->FormCount(), 1) << "only the debugger window is left";
}

TEST_F(GridHeader, AHeaderWhoseTextWasEmptiedIgnoresTheObjectLeftBehind) {
    TStringGrid& data = ShowPage(window->sgData);
    WriteTypeHeader(data, TypeInfoInteger());
    data.SetCells(1, 0, "");
    EXPECT_TRUE(Press(data, 1, 0));
    data.SetCells(1, 0, "Integer");
    data.SetObjects(1, 0, nullptr);
    EXPECT_TRUE(Press(data, 1, 0));
    EXPECT_TRUE(headless.ModalCaptions().empty());
}

TEST_F(GridHeader, SelectingADataRowInEitherColumnNamesItsTypeInTheHeader) {
    TStringGrid& data = ShowPage(window->sgData);
    AddDataRow(1, "ComponentCount", TypeInfoInteger());
    AddDataRow(2, "Owner", TComponent::StaticClass()->ClassInfo());
    EXPECT_TRUE(Press(data, 1, 1));
    EXPECT_EQ(data.Cells(1, 0), "Integer");
    EXPECT_EQ(CellTypeInfo(data, 1, 0), TypeInfoInteger());
    EXPECT_TRUE(Press(data, 0, 2));
    EXPECT_EQ(data.Cells(1, 0), "TComponent");
    EXPECT_EQ(CellTypeInfo(data, 1, 0), TComponent::StaticClass()->ClassInfo());
    EXPECT_EQ(data.Row(), 2) << "the selection goes ahead";
    EXPECT_EQ(window->sgProp->Cells(1, 0), "");
    EXPECT_TRUE(headless.ModalCaptions().empty()) << "a data row opens nothing";
}

TEST_F(GridHeader, ARowWithoutATypeLeavesTheHeaderAsItWas) {
    TStringGrid& data = ShowPage(window->sgData);
    AddDataRow(1, "Showing", TypeInfoBoolean());
    EXPECT_TRUE(Press(data, 1, 1));
    EXPECT_TRUE(Press(data, 1, 4));
    EXPECT_EQ(data.Row(), 4);
    EXPECT_EQ(data.Cells(1, 0), "Boolean");
    EXPECT_EQ(CellTypeInfo(data, 1, 0), TypeInfoBoolean());
}

TEST_F(GridHeader, ClickingADataGridOfEmptyRowsChangesNothing) {
    TStringGrid& data = ShowPage(window->sgData);
    EXPECT_TRUE(Press(data, 0, 1));
    EXPECT_TRUE(Press(data, 1, 3));
    EXPECT_EQ(data.Cells(1, 0), "");
    EXPECT_EQ(data.Objects(1, 0), nullptr);
    EXPECT_TRUE(Press(data, 1, 0));
    EXPECT_TRUE(headless.ModalCaptions().empty());
}

TEST_F(GridHeader, ASelectedDataRowsTypeOpensFromTheHeader) {
    TStringGrid& data = ShowPage(window->sgData);
    AddDataRow(1, "ComponentStyle", TypeInfoOf<TComponentStyle>());
    EXPECT_TRUE(Press(data, 0, 1));
    Lines shownReport;
    PressOkOnNextWindow(
        [&](TCustomForm& shown) { shownReport = LinesOf(*OwnedOne<TMemo>(shown)->Lines()); });
    EXPECT_TRUE(Press(data, 0, 0));
    EXPECT_EQ(shownReport, ReportOf(TypeInfoOf<TComponentStyle>()));
    EXPECT_EQ(headless.ModalCaptions(), std::vector<String>{"RTTI Details for TComponentStyle"});
}

TEST_F(GridHeader, APressOnADataRowOrBelowTheLastRowOpensNothing) {
    TStringGrid& data = ShowPage(window->sgData);
    WriteTypeHeader(data, TypeInfoInteger());
    data.SetRowCount(3);
    EXPECT_TRUE(Press(data, 1, 2));
    const TRect last = data.CellRect(1, 2);
    ASSERT_LT(last.Bottom + 5, data.ClientHeight());
    EXPECT_TRUE(input.Click(data, TPoint{last.Left + 5, last.Bottom + 5}));
    EXPECT_TRUE(headless.ModalCaptions().empty());
}

TEST_F(GridHeader, HandlersIgnoreASenderThatIsNoGridAndARowOutsideIt) {
    WriteTypeHeader(*window->sgData, TypeInfoInteger());
    window->sgMouseDown(window->Panel1, mbLeft, {}, 0, 0);
    window->sgMouseDown(nullptr, mbLeft, {}, 0, 0);
    Boolean canSelect = true;
    window->sgDataSelectCell(nullptr, 1, 1, canSelect);
    window->sgDataSelectCell(window->sgData, 1, -1, canSelect);
    EXPECT_TRUE(canSelect);
    EXPECT_EQ(window->sgData->Cells(1, 0), "Integer");
    EXPECT_TRUE(headless.ModalCaptions().empty());
}

}  // namespace
}  // namespace orvex
