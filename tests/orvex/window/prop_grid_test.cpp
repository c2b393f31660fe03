// The Properties and Events grids, filled by the window for the component chosen in its
// components list.
#include <functional>

#include "orvex/fixtures/inspector_window.h"
#include "orvex/fixtures/kinds_gadget.h"
#include "rows/grid_cells.h"
#include "rows/prop_rows.h"
#include "vcl/graphics.h"

namespace orvex::testing {
namespace {

using namespace vcl;

using Rows = std::vector<GridRow>;

class TGridForm : public TForm {
    VCL_CLASS(TGridForm, TForm)
public:
    explicit TGridForm(TComponent* owner) : TForm(owner, CreateNewTag{}) {}
    void GadgetChange(TObject*) {}
};

VCL_PUBLISHED(TGridForm, "PropGridTest") {
    method("GadgetChange", &TGridForm::GadgetChange);
}

class TForeignForm : public TForm {
    VCL_CLASS(TForeignForm, TForm)
public:
    explicit TForeignForm(TComponent* owner) : TForm(owner, CreateNewTag{}) {}
    void ForeignSwitch(TObject*) {}
};

VCL_PUBLISHED(TForeignForm, "PropGridTest") {
    method("ForeignSwitch", &TForeignForm::ForeignSwitch);
}

// Sub-objects: one with properties of its own (and an event, which is listed nowhere),
// one whose properties are all events, one that publishes nothing.
class TShade : public TPersistent {
    VCL_CLASS(TShade, TPersistent)
public:
    int32_t zoom = 3;
    String Alpha = "abc";
    TShade* Inner = nullptr;
    TNotifyEvent OnTint;
};

VCL_PUBLISHED(TShade, "PropGridTest") {
    property("zoom", &TShade::zoom);
    property("OnTint", &TShade::OnTint);
    property("Alpha", &TShade::Alpha);
    property("Inner", &TShade::Inner);
}

class TSignals : public TPersistent {
    VCL_CLASS(TSignals, TPersistent)
public:
    TNotifyEvent OnPing;
};

VCL_PUBLISHED(TSignals, "PropGridTest") {
    property("OnPing", &TSignals::OnPing);
}

class TBare : public TPersistent {
    VCL_CLASS(TBare, TPersistent)
};

VCL_PUBLISHED(TBare, "PropGridTest") {}

class TFixture : public TComponent {
    VCL_CLASS(TFixture, TComponent)
public:
    using TComponent::TComponent;
    TShade Shade;
    TShade Inner;
    TSignals Signals;
    TBare Bare;
    TShade* GetShade() const { return const_cast<TShade*>(&Shade); }
    TSignals* GetSignals() const { return const_cast<TSignals*>(&Signals); }
    TBare* GetBare() const { return const_cast<TBare*>(&Bare); }
    TShade* Empty = nullptr;
    TComponent* Buddy = nullptr;
    int32_t Count = 7;
    TNotifyEvent OnAlarm;
};

VCL_PUBLISHED(TFixture, "PropGridTest") {
    property("Shade", &TFixture::GetShade);
    property("Signals", &TFixture::GetSignals);
    property("Bare", &TFixture::GetBare);
    property("Empty", &TFixture::Empty);
    property("Buddy", &TFixture::Buddy);
    property("Count", &TFixture::Count);
    property("OnAlarm", &TFixture::OnAlarm);
}

// Name and Tag, as every component publishes them, and nothing else.
class TPlain : public TComponent {
    VCL_CLASS(TPlain, TComponent)
public:
    using TComponent::TComponent;
};

VCL_PUBLISHED(TPlain, "PropGridTest") {}

// A component whose getter raises, with properties sorted before and after it.
class TFaulty : public TComponent {
    VCL_CLASS(TFaulty, TComponent)
public:
    using TComponent::TComponent;
    int32_t GetBroken() const { throw EConvertError("broken getter"); }
    int32_t Alpha = 1;
    TNotifyEvent OnZed;
};

VCL_PUBLISHED(TFaulty, "PropGridTest") {
    property("Broken", &TFaulty::GetBroken);
    property("Alpha", &TFaulty::Alpha);
    property("OnZed", &TFaulty::OnZed);
}

class PropGrid : public InspectorWindow {
protected:
    void SetUp() override {
        InspectorWindow::SetUp();
        Application->CreateForm(form);
        form->SetName("GridForm1");
        gadget = new TKindsGadget(form);
        gadget->SetName("Gadget1");
        fixture = new TFixture(form);
        fixture->SetName("Fixture1");
        fixture->Shade.Inner = &fixture->Inner;
        plain = new TPlain(form);
        plain->SetName("Plain1");
        Start();
    }

    // The row's property record and its sub-object slot.
    PPropInfo RowProp(const TStringGrid& grid, int row) const { return CellPropInfo(grid, 0, row); }

    TGridForm* form = nullptr;
    TKindsGadget* gadget = nullptr;
    TFixture* fixture = nullptr;
    TPlain* plain = nullptr;
};

// The texts of every kind are the rows folder's (rows/value_text_test.cpp): the window
// shows them in its grids and reads them again on Refresh Values.
TEST_F(PropGrid, ShowsTheValueTextsAndReadsThemAgainOnRefresh) {
    TForeignForm foreign(nullptr);
    Choose(*window->cbComps, "Gadget1: TKindsGadget");
    EXPECT_EQ(RowText(*window->sgProp, "Mood"), "gmCalm");
    EXPECT_EQ(RowText(*window->sgEvt, "OnChange"), "");
    gadget->Mood = gmAngry;
    gadget->SetColor(clRed);
    gadget->OnChange = TNotifyEvent(form, &TGridForm::GadgetChange);
    EXPECT_EQ(RowText(*window->sgProp, "Mood"), "gmCalm") << "read when listed, not as it changes";
    Command("Refresh Values");
    EXPECT_EQ(RowText(*window->sgProp, "Mood"), "gmAngry");
    EXPECT_EQ(RowText(*window->sgProp, "Color"), "clRed");
    EXPECT_EQ(RowText(*window->sgEvt, "OnChange"), "GadgetChange") << "a method of the owning form";
    gadget->OnChange = TNotifyEvent(&foreign, &TForeignForm::ForeignSwitch);
    Command("Refresh Values");
    EXPECT_EQ(RowText(*window->sgEvt, "OnChange"), "") << "a method of another form";
}

// The grids hold the rows as the rows folder lists them (rows/prop_rows_test.cpp): the
// names and texts, each row's property record and, on a sub-object's row, the sub-object.
TEST_F(PropGrid, PutsTheListedRowsIntoTheGridsWithEachRowsRecord) {
    Choose(*window->cbComps, "Gadget1: TKindsGadget");
    std::vector<TPropRow> properties;
    std::vector<TPropRow> events;
    ListPropRows(*gadget, {[&](const TPropRow& row) { properties.push_back(row); },
                           [&](const TPropRow& row) { events.push_back(row); }});
    ASSERT_FALSE(events.empty());
    for (const auto& [grid, rows] :
         {std::pair{window->sgProp, &properties}, std::pair{window->sgEvt, &events}}) {
        ASSERT_EQ(grid->RowCount(), static_cast<int>(rows->size()) + 1);
        for (int row = 1; row < grid->RowCount(); ++row) {
            const TPropRow& listed = (*rows)[static_cast<size_t>(row - 1)];
            SCOPED_TRACE(listed.Name);
            EXPECT_EQ(grid->Cells(0, row), listed.Name);
            EXPECT_EQ(grid->Cells(1, row), listed.Text);
            EXPECT_EQ(RowProp(*grid, row), listed.Prop);
            EXPECT_EQ(grid->Objects(1, row), listed.SubObject);
        }
    }
}

// As a click on the row's name: the header names the type, no editor opens.
TEST_F(PropGrid, AChosenPropertysRowBecomesTheCurrentOneOnItsPage) {
    Choose(*window->cbComps, "Gadget1: TKindsGadget");
    const struct {
        const char* path;
        TStringGrid* grid;
        const char* row;
        const char* type;
    } cases[] = {
        {"Mood", window->sgProp, "Mood", "TGadgetMood"},
        {"Font.Height", window->sgProp, "    Height", "Integer"},
        {"Look", window->sgProp, "+Look", "TGadgetLook"},
        {"OnChange", window->sgEvt, "OnChange", "TNotifyEvent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_TRUE(Session().ChooseProperty(c.path));
        EXPECT_EQ(window->PageControl1->ActivePage(),
                  c.grid == window->sgProp ? window->TabSheet1 : window->TabSheet2);
        EXPECT_EQ(c.grid->Row(), FindRow(*c.grid, c.row));
        EXPECT_EQ(c.grid->Col(), 0);
        EXPECT_EQ(c.grid->Cells(1, 0), c.type);
        EXPECT_EQ(State().EditProp(), nullptr) << "nothing is edited";
    }
    EXPECT_FALSE(window->ComboEnum->Visible()) << "the enumeration row opened no editor";
}

TEST_F(PropGrid, ExpandsNonComponentSubObjectsOneLevelDeep) {
    TPlain buddy(nullptr);
    fixture->Buddy = &buddy;
    Choose(*window->cbComps, "Fixture1: TFixture");
    EXPECT_EQ(GridRows(*window->sgProp), (Rows{{"Bare", ObjectText(&fixture->Bare)},
                                               {"Buddy", ObjectText(&buddy)},
                                               {"Count", "7"},
                                               {"Empty", "(None)"},
                                               {"Name", "Fixture1"},
                                               {"+Shade", ObjectText(&fixture->Shade)},
                                               {"    Alpha", "abc"},
                                               {"    Inner", ObjectText(&fixture->Inner)},
                                               {"    zoom", "3"},
                                               {"+Signals", ObjectText(&fixture->Signals)},
                                               {"Tag", "0"}}));
    EXPECT_EQ(GridRows(*window->sgEvt), (Rows{{"OnAlarm", ""}}));

    // Each row's property record, and the sub-object for the indented rows.
    TShade* shade = &fixture->Shade;
    const struct {
        const char* row;
        TObject* object;
        const char* property;
        TObject* subObject;
    } records[] = {
        {"Bare", fixture, "Bare", nullptr},   {"+Shade", fixture, "Shade", nullptr},
        {"    Alpha", shade, "Alpha", shade}, {"    Inner", shade, "Inner", shade},
        {"    zoom", shade, "zoom", shade},   {"+Signals", fixture, "Signals", nullptr},
        {"Tag", fixture, "Tag", nullptr},
    };
    for (const auto& r : records) {
        SCOPED_TRACE(r.row);
        const int row = FindRow(*window->sgProp, r.row);
        ASSERT_GE(row, 1);
        EXPECT_EQ(RowProp(*window->sgProp, row), GetPropInfo(r.object, r.property));
        EXPECT_EQ(window->sgProp->Objects(1, row), r.subObject);
    }
    EXPECT_EQ(RowProp(*window->sgEvt, 1), GetPropInfo(fixture, "OnAlarm"));
    EXPECT_EQ(window->sgEvt->Objects(1, 1), nullptr);
}

TEST_F(PropGrid, ASmallerRefillLeavesNothingOfTheEarlierObject) {
    Choose(*window->cbComps, "Fixture1: TFixture");
    for (TStringGrid* grid : {window->sgProp, window->sgEvt}) {
        grid->SetCells(1, 0, "TShade");
        SetCellTypeInfo(*grid, 1, 0, TypeInfoOf<TShade*>());
    }
    const int fixtureRows = window->sgProp->RowCount();
    Choose(*window->cbComps, "Plain1: TPlain");
    EXPECT_EQ(GridRows(*window->sgProp), (Rows{{"Name", "Plain1"}, {"Tag", "0"}}));
    EXPECT_EQ(window->sgEvt->RowCount(), 1) << "an object without events leaves the header alone";
    for (TStringGrid* grid : {window->sgProp, window->sgEvt}) {
        EXPECT_EQ(grid->Cells(1, 0), "");
        EXPECT_EQ(CellTypeInfo(*grid, 1, 0), TypeInfoOf<TShade*>()) << "the header's object stays";
        for (int row = grid->RowCount(); row < fixtureRows; ++row) {
            EXPECT_EQ(grid->Cells(0, row), "");
            EXPECT_EQ(grid->Objects(0, row), nullptr);
            EXPECT_EQ(grid->Objects(1, row), nullptr);
        }
    }
}

// The grid gives up its fixed row when only the header is left; the next fill with rows
// below the header makes it fixed again.
TEST_F(PropGrid, TheHeaderRowIsFixedAgainOnceRowsStandBelowIt) {
    Choose(*window->cbComps, "Plain1: TPlain");
    ASSERT_EQ(window->sgEvt->RowCount(), 1);
    Choose(*window->cbComps, "Gadget1: TKindsGadget");
    EXPECT_EQ(window->sgEvt->RowCount(), 2);
    EXPECT_EQ(window->sgEvt->FixedRows(), 1);
    EXPECT_EQ(window->sgProp->FixedRows(), 1);
    EXPECT_EQ(window->sgEvt->Cells(0, 0), "Type: (click for detail)");
}

TEST_F(PropGrid, AGetterThatRaisesEndsTheGridsAtTheRowsOfTheCurrentObject) {
    auto* faulty = new TFaulty(form);
    faulty->SetName("Faulty1");
    Command("Refresh Components");
    Choose(*window->cbComps, "Gadget1: TKindsGadget");
    EXPECT_THROW(Choose(*window->cbComps, "Faulty1: TFaulty"), EConvertError);
    EXPECT_EQ(State().InspectedObj(), faulty);
    EXPECT_EQ(GridRows(*window->sgProp), (Rows{{"Alpha", "1"}}));
    EXPECT_EQ(window->sgEvt->RowCount(), 1);
    EXPECT_EQ(window->sgEvt->Objects(0, 1), nullptr) << "a record of the gadget was left";
}

}  // namespace
}  // namespace orvex::testing
