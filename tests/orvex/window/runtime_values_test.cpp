// The Data tab, filled by the window for the component chosen in its components list.
#include <regex>

#include "orvex/fixtures/inspector_window.h"
#include "rows/grid_cells.h"
#include "rows/runtime_values.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"

namespace orvex {
namespace {

using namespace vcl;
using testing::GridRow;
using testing::GridRows;
using testing::RowText;

using Rows = std::vector<GridRow>;

class TDataForm : public TForm {
    VCL_CLASS(TDataForm, TForm)
public:
    explicit TDataForm(TComponent* owner) : TForm(owner, CreateNewTag{}) {}
};

VCL_PUBLISHED(TDataForm, "DataPageTest") {}

String HandleText(TWinControl& control) {
    return "$" + IntToHex(control.Handle(), 8);
}

class DataPage : public testing::InspectorWindow {
protected:
    void SetUp() override {
        InspectorWindow::SetUp();
        Application->CreateForm(form);
        form->SetName("DataForm1");
        form->SetCaption("Data");
        timer = new TTimer(form);
        timer->SetName("Timer1");
        panel = new TPanel(form);
        panel->SetName("Panel1");
        panel->SetParent(form);
        label = new TLabel(form);
        label->SetName("Label1");
        label->SetParent(panel);
        Start();
    }

    const TStringGrid& Data() const { return *window->sgData; }

    TDataForm* form = nullptr;
    TTimer* timer = nullptr;
    TPanel* panel = nullptr;
    TLabel* label = nullptr;
};

TEST_F(DataPage, TheHandleTypeIsTheInspectorsOwnUnsigned32BitRecord) {
    const PTypeInfo hwnd = TypeInfoHWND();
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(hwnd, TypeInfoHWND());
    EXPECT_EQ(hwnd->Kind, tkInteger);
    EXPECT_EQ(hwnd->Name, TShortString("HWND"));
    const TTypeData* data = GetTypeData(hwnd);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->OrdType, otULong);
    EXPECT_EQ(data->MinValue, 0);
    EXPECT_EQ(data->MaxValue, -1);
    EXPECT_NE(hwnd, TypeInfoCardinal()) << "the platform's Cardinal is another record";
}

// The rows of each kind of component are the rows folder's (rows/data_rows_test.cpp):
// the grid holds them as they are listed, and as many rows as there are.
TEST_F(DataPage, PutsTheListedRowsIntoTheDataGrid) {
    for (const char* entry : {"Timer1: TTimer", "Panel1: TPanel"}) {
        SCOPED_TRACE(entry);
        Choose(*window->cbComps, entry);
        Rows listed;
        ListDataRows(State().InspectedObj(), [&](const TDataRow& row) {
            listed.push_back({row.Name, row.Text});
        });
        EXPECT_EQ(GridRows(Data()), listed);
        EXPECT_EQ(Data().RowCount(), static_cast<int>(listed.size()) + 1);
    }
}

TEST_F(DataPage, EachRowCarriesItsValuesTypeAndNothingInColumnOne) {
    const PTypeInfo types[] = {
        TypeInfoOf<Integer>(),      TypeInfoOf<Integer>(),       TypeInfoOf<TComponentStyle>(),
        TypeInfoOf<TComponent*>(),  TypeInfoOf<TControlState>(), TypeInfoOf<TControlStyle>(),
        TypeInfoOf<TWinControl*>(), TypeInfoOf<Integer>(),       TypeInfoHWND(),
        TypeInfoOf<Boolean>(),
    };
    window->sgData->SetCells(1, 0, "Integer");
    window->sgData->SetObjects(1, 1, form);  // as if something had been left there
    Choose(*window->cbComps, "Panel1: TPanel");
    EXPECT_EQ(Data().Cells(1, 0), "");
    ASSERT_EQ(Data().RowCount(), 11);
    for (int row = 1; row < 11; ++row) {
        SCOPED_TRACE(Data().Cells(0, row));
        EXPECT_EQ(CellTypeInfo(Data(), 0, row), types[row - 1]);
        EXPECT_EQ(Data().Objects(1, row), nullptr);
    }
}

TEST_F(DataPage, OwnerAndParentTexts) {
    auto* orphan = new TDataForm(nullptr);
    orphan->SetCaption("Orphan");
    auto* nameless = new TDataForm(Application);
    nameless->SetCaption("Nameless");
    auto* inNameless = new TTimer(nameless);
    inNameless->SetName("Child1");
    Command("Refresh Forms");

    Choose(*window->cbForms, "Orphan (TDataForm)");
    EXPECT_EQ(RowText(Data(), "Owner"), "none");
    EXPECT_EQ(RowText(Data(), "ComponentIndex"), "-1");
    EXPECT_EQ(RowText(Data(), "Parent"), "none");
    Choose(*window->cbForms, "Nameless (TDataForm)");
    Choose(*window->cbComps, "Child1: TTimer");
    EXPECT_EQ(RowText(Data(), "Owner"), "");
}

TEST_F(DataPage, HandleIsDollarAndEightUpperCaseDigitsAndIsMadeWhenMissing) {
    auto* fresh = new TDataForm(Application);
    fresh->SetCaption("Fresh");
    ASSERT_FALSE(fresh->HandleAllocated());
    Command("Refresh Forms");
    Choose(*window->cbForms, "Fresh (TDataForm)");
    EXPECT_TRUE(fresh->HandleAllocated()) << "inspecting it creates the window";
    const String text = RowText(Data(), "Handle");
    EXPECT_TRUE(std::regex_match(text, std::regex(R"(\$[0-9A-F]{8})"))) << text;
    EXPECT_EQ(text, HandleText(*fresh));
}

TEST_F(DataPage, ShowingFollowsTheControlsFlag) {
    Choose(*window->cbComps, "Panel1: TPanel");
    EXPECT_EQ(RowText(Data(), "Showing"), "False");
    form->Show();
    Command("Refresh Components");
    EXPECT_EQ(RowText(Data(), "Showing"), "True");
}

TEST_F(DataPage, AFillLeavesThePropertyGridsObjectsAlone) {
    Choose(*window->cbComps, "Panel1: TPanel");
    std::vector<TObject*> before;
    for (int row = 0; row < window->sgProp->RowCount(); ++row)
        for (int col = 0; col < 2; ++col) before.push_back(window->sgProp->Objects(col, row));
    window->UpdateData();
    std::vector<TObject*> after;
    for (int row = 0; row < window->sgProp->RowCount(); ++row)
        for (int col = 0; col < 2; ++col) after.push_back(window->sgProp->Objects(col, row));
    EXPECT_EQ(after, before);
}

TEST_F(DataPage, ANonVisualComponentAfterAWindowedControlShowsItsFourRowsOnly) {
    Choose(*window->cbComps, "Panel1: TPanel");
    Choose(*window->cbComps, "Timer1: TTimer");
    EXPECT_EQ(Data().RowCount(), 5);
    for (int row = 5; row <= 10; ++row) {
        EXPECT_EQ(Data().Cells(0, row), "");
        EXPECT_EQ(Data().Objects(0, row), nullptr);
    }
}

// A windowed control that has no parent window cannot have a handle: the fill stops
// there and the rows of the control inspected before are gone.
TEST_F(DataPage, AHandleThatCannotBeMadeEndsTheRowsBeforeIt) {
    auto* loose = new TPanel(form);
    loose->SetName("Loose1");
    Command("Refresh Components");
    Choose(*window->cbComps, "Panel1: TPanel");
    EXPECT_THROW(Choose(*window->cbComps, "Loose1: TPanel"), EInvalidOperation);
    EXPECT_EQ(Data().RowCount(), 9);
    EXPECT_EQ(Data().Cells(0, 8), "ControlCount");
    EXPECT_EQ(Data().Cells(0, 9), "");
}

}  // namespace
}  // namespace orvex
