// The Properties and Events grids, filled by the window for the component chosen in its
// components list.
#include <functional>

#include "inspector_window.h"
#include "rows/grid_cells.h"
#include "vcl/graphics.h"

namespace orvex {
namespace {

using namespace vcl;
using testing::FindRow;
using testing::GridRow;
using testing::GridRows;
using testing::RowText;

using Rows = std::vector<GridRow>;

// Drives the Properties and Events grids through the window and reads back row names, value texts,
// property records and sub-object slots. The component types below publish members with known
// values, and SetUp puts one instance of three of them on a form before the start-up timer fills
// the lists. A test then chooses a component in cbComps, in some cases changes its fields and
// issues Refresh Values, and compares sgProp and sgEvt with the live object. The form owns these
// components, and the base class's TearDown frees the window before the forms.
VCL_ENUM(TLampMode, lmOff, lmOn, lmBlink)
VCL_SET(TLampModes, TLampMode)
VCL_ENUM(TLampBit, lb00, lb01, lb02, lb03, lb04, lb05, lb06, lb07, lb08, lb09, lb10, lb11, lb12,
         lb13, lb14, lb15, lb16, lb17, lb18, lb19, lb20, lb21, lb22, lb23, lb24, lb25, lb26, lb27,
         lb28, lb29, lb30, lb31)
VCL_SET(TLampBits, TLampBit)

// An integer type named like TColor but for the letter case.
enum TLowerColor : int32_t {};
inline PTypeInfo vcl_type_info(const TLowerColor*) {
    // The pointer argument only picks the overload. The static gives the type one record, so its
    // address is the same on each call.
    static const PTypeInfo info =
        MakeOrdinalType(tkInteger, "tcolor", otSLong, INT32_MIN, INT32_MAX);
    return info;
}

// Owns the inspected components. Its published method is the one whose name the Events grid can
// find for a handler.
class TLampForm : public TForm {
    VCL_CLASS(TLampForm, TForm)
public:
    explicit TLampForm(TComponent* owner) : TForm(owner, CreateNewTag{}) {}
    void LampSwitch(TObject*) {}
};

VCL_PUBLISHED(TLampForm, "PropGridTest") {
    method("LampSwitch", &TLampForm::LampSwitch);
}

// Publishes a method too, but does not own the lamp, so a handler that points here must leave the
// event's text empty.
class TForeignForm : public TForm {
    VCL_CLASS(TForeignForm, TForm)
public:
    explicit TForeignForm(TComponent* owner) : TForm(owner, CreateNewTag{}) {}
    void ForeignSwitch(TObject*) {}
};

VCL_PUBLISHED(TForeignForm, "PropGridTest") {
    method("ForeignSwitch", &TForeignForm::ForeignSwitch);
}

// A component with a property of every kind the value text tells apart.
class TLamp : public TComponent {
    VCL_CLASS(TLamp, TComponent)
public:
    using TComponent::TComponent;
    char Letter = 'a';
    char16_t WideLetter = u'a';
    int32_t Count = 0;
    TColor Color = clBlack;
    // Reads as a plain number, where Color reads as a colour name: 255 gives "255" here, while
    // clRed gives "clRed" there.
    TLowerColor LowerColor{};
    bool Active = false;
    TLampMode Mode = lmOff;
    TLampModes Modes;
    // With 32 elements the last one, lb31, takes the top bit of a 32-bit set value.
    TLampBits Bits;
    double Ratio = 0;
    String Title;
    WideString WideTitle;
    int64_t Huge = 0;
    TComponent* Buddy = nullptr;
    TNotifyEvent OnSwitch;
    TNotifyEvent OnFlash;
};

// The publishing order differs from the order expected in the grid: Letter comes first here and
// seventh among the rows, which are sorted by name.
VCL_PUBLISHED(TLamp, "PropGridTest") {
    property("Letter", &TLamp::Letter);
    property("WideLetter", &TLamp::WideLetter);
    property("Count", &TLamp::Count);
    property("Color", &TLamp::Color);
    property("LowerColor", &TLamp::LowerColor);
    property("Active", &TLamp::Active);
    property("Mode", &TLamp::Mode);
    property("Modes", &TLamp::Modes);
    property("Bits", &TLamp::Bits);
    property("Ratio", &TLamp::Ratio);
    property("Title", &TLamp::Title);
    property("WideTitle", &TLamp::WideTitle);
    property("Huge", &TLamp::Huge);
    property("Buddy", &TLamp::Buddy);
    property("OnSwitch", &TLamp::OnSwitch);
    property("OnFlash", &TLamp::OnFlash);
}

// Sub-objects: one with properties of its own (and an event, which is listed nowhere),
// one whose properties are all events, one that publishes nothing.
class TShade : public TPersistent {
    VCL_CLASS(TShade, TPersistent)
public:
    int32_t zoom = 3;
    String Alpha = "abc";
    // Not owned. SetUp points it at a second TShade in the same fixture, which gives the grid a
    // nested sub-object that it must show without expanding.
    TShade* Inner = nullptr;
    TNotifyEvent OnTint;
};

VCL_PUBLISHED(TShade, "PropGridTest") {
    property("zoom", &TShade::zoom);
    property("OnTint", &TShade::OnTint);
    property("Alpha", &TShade::Alpha);
    property("Inner", &TShade::Inner);
}

// The grid marks its row with a plus although no rows follow below it, since its one property is
// an event.
class TSignals : public TPersistent {
    VCL_CLASS(TSignals, TPersistent)
public:
    TNotifyEvent OnPing;
};

VCL_PUBLISHED(TSignals, "PropGridTest") {
    property("OnPing", &TSignals::OnPing);
}

// With nothing published there is nothing to expand, so its row carries no plus.
class TBare : public TPersistent {
    VCL_CLASS(TBare, TPersistent)
};

VCL_PUBLISHED(TBare, "PropGridTest") {}

// Holds its sub-objects by value, so they live exactly as long as the component and need no
// freeing.
class TFixture : public TComponent {
    VCL_CLASS(TFixture, TComponent)
public:
    using TComponent::TComponent;
    TShade Shade;
    TShade Inner;
    TSignals Signals;
    TBare Bare;
    // The property type is a pointer to a non-const object while the getter is const, hence the
    // cast. There is no setter.
    TShade* GetShade() const { return const_cast<TShade*>(&Shade); }
    TSignals* GetSignals() const { return const_cast<TSignals*>(&Signals); }
    TBare* GetBare() const { return const_cast<TBare*>(&Bare); }
    // Has an expandable type but stays nil, so its row reads "(None)" and gets no plus.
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
    // By name it sorts after Alpha and before Name, so exactly one row has been written when the
    // read raises.
    int32_t GetBroken() const { throw EConvertError("broken getter"); }
    int32_t Alpha = 1;
    TNotifyEvent OnZed;
};

VCL_PUBLISHED(TFaulty, "PropGridTest") {
    property("Broken", &TFaulty::GetBroken);
    property("Alpha", &TFaulty::Alpha);
    property("OnZed", &TFaulty::OnZed);
}

// The address is known only at run time, so the expected text is built from the object itself.
String ObjectText(const void* address) {
    return Format("(Object %p)", {address});
}

class PropGrid : public testing::InspectorWindow {
protected:
    // Components must exist and have their names before Start, because that is when the lists are
    // filled. One made later shows up after Refresh Components, as the faulty component's test
    // does it.
    void SetUp() override {
        InspectorWindow::SetUp();
        Application->CreateForm(form);
        form->SetName("LampForm1");
        lamp = new TLamp(form);
        lamp->SetName("Lamp1");
        fixture = new TFixture(form);
        fixture->SetName("Fixture1");
        fixture->Shade.Inner = &fixture->Inner;
        plain = new TPlain(form);
        plain->SetName("Plain1");
        Start();
    }

    // The row's property record and its sub-object slot.
    PPropInfo RowProp(const TStringGrid& grid, int row) const { return CellPropInfo(grid, 0, row); }

    TLampForm* form = nullptr;
    TLamp* lamp = nullptr;
    TFixture* fixture = nullptr;
    TPlain* plain = nullptr;
};

TEST_F(PropGrid, ShowsEachKindsValueText) {
    // Lives on the stack, so it is gone before TearDown deletes the forms that are still on the
    // screen.
    TForeignForm foreign(nullptr);
    // The character cases lie on both sides of a limit: a space, code 32, reads "#32", while '!',
    // code 33, reads as itself. Fields keep their values from case to case, which does no harm
    // because a case reads just the row it has set.
    const struct {
        const char* row;
        std::function<void(TLamp&)> assign;
        String expected;
    } cases[] = {
        {"Letter", [](TLamp& l) { l.Letter = ' '; }, "#32"},
        {"Letter", [](TLamp& l) { l.Letter = '!'; }, "!"},
        {"Letter", [](TLamp& l) { l.Letter = '\0'; }, "#0"},
        {"WideLetter", [](TLamp& l) { l.WideLetter = u'\t'; }, "#9"},
        {"WideLetter", [](TLamp& l) { l.WideLetter = u'x'; }, "x"},
        {"Color", [](TLamp& l) { l.Color = clRed; }, "clRed"},
        {"LowerColor", [](TLamp& l) { l.LowerColor = TLowerColor(255); }, "255"},
        {"Count", [](TLamp& l) { l.Count = -1; }, "-1"},
        {"Active", [](TLamp& l) { l.Active = false; }, "False"},
        {"Active", [](TLamp& l) { l.Active = true; }, "True"},
        {"Mode", [](TLamp& l) { l.Mode = lmBlink; }, "lmBlink"},
        {"Modes", [](TLamp& l) { l.Modes = {}; }, "[]"},
        {"Modes", [](TLamp& l) { l.Modes = {lmOn}; }, "[lmOn]"},
        {"Modes",
         [](TLamp& l) {
             // Assigned out of order on purpose: the text follows the ordinals, lmOff before
             // lmBlink, and leaves out lmOn between them.
             l.Modes = {lmBlink, lmOff};
         },
         "[lmOff, lmBlink]"},
        {"Bits", [](TLamp& l) { l.Bits = {lb31}; }, "[lb31]"},
        {"Ratio", [](TLamp& l) { l.Ratio = 2.5; }, "2.5"},
        {"Title", [](TLamp& l) { l.Title = "On air"; }, "On air"},
        {"Buddy", [](TLamp& l) { l.Buddy = nullptr; }, "(None)"},
        {"WideTitle", [](TLamp& l) { l.WideTitle = u"wide"; }, "Undefined type"},
        {"Huge", [](TLamp& l) { l.Huge = 1; }, "Undefined type"},
    };
    Choose(*window->cbComps, "Lamp1: TLamp");
    for (const auto& c : cases) {
        SCOPED_TRACE(String(c.row) + " " + c.expected);
        c.assign(*lamp);
        // The assignment bypasses the window, so the grid shows the earlier text until the values
        // are read again.
        Command("Refresh Values");
        EXPECT_EQ(RowText(*window->sgProp, c.row), c.expected);
    }

    // The row stays in the grid when no name is found; only its text is empty. The last case has a
    // published method, but of a form that is not the lamp's root.
    const struct {
        const char* what;
        TNotifyEvent handler;
        String expected;
    } events[] = {
        {"no handler", nullptr, ""},
        {"a method of the owning form", TNotifyEvent(form, &TLampForm::LampSwitch), "LampSwitch"},
        {"a method of another form", TNotifyEvent(&foreign, &TForeignForm::ForeignSwitch), ""},
    };
    for (const auto& e : events) {
        SCOPED_TRACE(e.what);
        lamp->OnSwitch = e.handler;
        Command("Refresh Values");
        EXPECT_EQ(RowText(*window->sgEvt, "OnSwitch"), e.expected);
    }
}

TEST_F(PropGrid, ListsPropertiesAndEventsByNameWithEachRowsRecord) {
    Choose(*window->cbComps, "Lamp1: TLamp");
    std::vector<String> names;
    for (const GridRow& row : GridRows(*window->sgProp)) names.push_back(row.Name);
    // Sixteen names: the lamp's fourteen properties that are not events, plus Name and Tag from
    // TComponent. The two events belong to the other grid.
    EXPECT_EQ(names, (std::vector<String>{"Active", "Bits", "Buddy", "Color", "Count", "Huge",
                                          "Letter", "LowerColor", "Mode", "Modes", "Name", "Ratio",
                                          "Tag", "Title", "WideLetter", "WideTitle"}));
    EXPECT_EQ(GridRows(*window->sgEvt), (Rows{{"OnFlash", ""}, {"OnSwitch", ""}}));
    for (TStringGrid* grid : {window->sgProp, window->sgEvt})
        for (int row = 1; row < grid->RowCount(); ++row) {
            SCOPED_TRACE(grid->Cells(0, row));
            // Compares addresses, so the row must hold the very record that GetPropInfo finds, not
            // an equal copy.
            EXPECT_EQ(RowProp(*grid, row), GetPropInfo(lamp, grid->Cells(0, row)));
            // The slot in the value column is for sub-objects. Rows of the chosen component itself
            // leave it nil.
            EXPECT_EQ(grid->Objects(1, row), nullptr);
        }
}

TEST_F(PropGrid, ExpandsNonComponentSubObjectsOneLevelDeep) {
    // Being a component, it must read as an object and stay unexpanded, although it has published
    // properties of its own.
    TPlain buddy(nullptr);
    fixture->Buddy = &buddy;
    Choose(*window->cbComps, "Fixture1: TFixture");
    // The plus does not take part in the sorting: "+Shade" stands between Name and Signals, with
    // its own sorted rows directly below. OnTint is missing there, and Inner has no plus because
    // expansion stops after one level.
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
    // An indented row needs both parts: a record from the sub-object's class and the sub-object to
    // read it from. A record of TShade used with the fixture would address the wrong object.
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
        // FindRow gives -1 for a missing row, which must not reach the grid as an index.
        ASSERT_GE(row, 1);
        EXPECT_EQ(RowProp(*window->sgProp, row), GetPropInfo(r.object, r.property));
        EXPECT_EQ(window->sgProp->Objects(1, row), r.subObject);
    }
    EXPECT_EQ(RowProp(*window->sgEvt, 1), GetPropInfo(fixture, "OnAlarm"));
    EXPECT_EQ(window->sgEvt->Objects(1, 1), nullptr);
}

TEST_F(PropGrid, ASmallerRefillLeavesNothingOfTheEarlierObject) {
    Choose(*window->cbComps, "Fixture1: TFixture");
    // Puts a text and a type record into the header's value cell, so that the refill has something
    // to clear and something to keep there.
    for (TStringGrid* grid : {window->sgProp, window->sgEvt}) {
        grid->SetCells(1, 0, "TShade");
        SetCellTypeInfo(*grid, 1, 0, TypeInfoOf<TShade*>());
    }
    // Twelve with the header. The plain component needs three, so rows 3 to 11 of the Properties
    // grid must come out empty.
    const int fixtureRows = window->sgProp->RowCount();
    Choose(*window->cbComps, "Plain1: TPlain");
    EXPECT_EQ(GridRows(*window->sgProp), (Rows{{"Name", "Plain1"}, {"Tag", "0"}}));
    EXPECT_EQ(window->sgEvt->RowCount(), 1) << "an object without events leaves the header alone";
    for (TStringGrid* grid : {window->sgProp, window->sgEvt}) {
        EXPECT_EQ(grid->Cells(1, 0), "");
        EXPECT_EQ(CellTypeInfo(*grid, 1, 0), TypeInfoOf<TShade*>()) << "the header's object stays";
        // Looks past the row count, since cells cut off by a smaller count could still hold old
        // texts and records, and these would return once the grid grows. The Events grid had fewer
        // rows, so the same bound covers it.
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
    // The precondition of the test: the grid must first have shrunk to its header, or there is no
    // fixed row to win back.
    ASSERT_EQ(window->sgEvt->RowCount(), 1);
    Choose(*window->cbComps, "Lamp1: TLamp");
    // The header, OnFlash and OnSwitch.
    EXPECT_EQ(window->sgEvt->RowCount(), 3);
    EXPECT_EQ(window->sgEvt->FixedRows(), 1);
    EXPECT_EQ(window->sgProp->FixedRows(), 1);
    EXPECT_EQ(window->sgEvt->Cells(0, 0), "Type: (click for detail)");
}

TEST_F(PropGrid, AGetterThatRaisesEndsTheGridsAtTheRowsOfTheCurrentObject) {
    auto* faulty = new TFaulty(form);
    faulty->SetName("Faulty1");
    // The component was made after the lists were filled, so it has no entry to choose until they
    // are refreshed.
    Command("Refresh Components");
    // Fills both grids with the lamp's rows first, so that leftovers would be there to find.
    Choose(*window->cbComps, "Lamp1: TLamp");
    EXPECT_THROW(Choose(*window->cbComps, "Faulty1: TFaulty"), EConvertError);
    // The new object is already the inspected one although its fill was cut short, so rows of the
    // lamp would be paired with the wrong object.
    EXPECT_EQ(window->Session().EditState().InspectedObj(), faulty);
    // Name and Tag sort after Broken and are not reached.
    EXPECT_EQ(GridRows(*window->sgProp), (Rows{{"Alpha", "1"}}));
    EXPECT_EQ(window->sgEvt->RowCount(), 1);
    EXPECT_EQ(window->sgEvt->Objects(0, 1), nullptr) << "a record of the lamp was left";
}

}  // namespace
}  // namespace orvex
