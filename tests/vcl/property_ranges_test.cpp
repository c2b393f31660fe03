// Sizes have ranges: the setters hold what they are given to them, the form reader
// refuses what lies outside with the line and the range, and layout that adds sizes up
// stays in an int for every value a property keeps.
#include <gtest/gtest.h>

#include <climits>
#include <functional>

#include "support/headless_fixture.h"
#include "vcl/extctrls.h"
#include "vcl/stdctrls.h"
#include "vcl/streaming.h"

namespace vcl {
namespace {

using RangesTest = testing::HeadlessTest;

String FormWith(const String& className, const String& line) {
    return "object RangeForm: TForm\n  object Probe: " + className + "\n    " + line +
           "\n  end\nend\n";
}

// One property line the reader must refuse, with the complete message it must give.
struct OutOfRange {
    const char* className;
    const char* line;
    const char* message;
};

// The numbers in the cases all fit an int, so it is the property's own range that refuses them and
// not the reading of the number. Several lie just one past an end: 268435457 for Columns, 0 for
// BevelWidth, whose range starts at 1.
TEST_F(RangesTest, TheReaderRefusesASizeOutsideItsRangeNamingTheLineAndTheRange) {
    const OutOfRange cases[] = {
        {"TLabel", "Font.Size = 1610612736",
         "Line 3: value 1610612736 out of range for property 'Size' of TFont (-12288..12288)"},
        {"TLabel", "Font.Height = -2147483648",
         "Line 3: value -2147483648 out of range for property 'Height' of TFont (-16384..16384)"},
        {"TPanel", "Constraints.MinHeight = 2147483647",
         "Line 3: value 2147483647 out of range for property 'MinHeight' of TSizeConstraints "
         "(0..268435456)"},
        {"TListBox", "Columns = 268435457",
         "Line 3: value 268435457 out of range for property 'Columns' of TListBox (0..268435456)"},
        {"TPanel", "BorderWidth = 2147483647",
         "Line 3: value 2147483647 out of range for property 'BorderWidth' of TPanel "
         "(0..268435456)"},
        {"TPanel", "BevelWidth = 0",
         "Line 3: value 0 out of range for property 'BevelWidth' of TPanel (1..268435456)"},
        {"TButton", "Left = -268435457",
         "Line 3: value -268435457 out of range for property 'Left' of TButton "
         "(-268435456..268435456)"},
        {"TButton", "Width = -1",
         "Line 3: value -1 out of range for property 'Width' of TButton (0..268435456)"},
        {"TEdit", "MaxLength = -5",
         "Line 3: value -5 out of range for property 'MaxLength' of TEdit (0..2147483647)"},
        {"TStringGrid", "ColCount = 0",
         "Line 3: value 0 out of range for property 'ColCount' of TStringGrid (1..1000000)"},
    };
    for (const OutOfRange& c : cases) {
        SCOPED_TRACE(c.line);
        // A fresh owner for each case, so the count at the end speaks of this read alone.
        TComponent owner(nullptr);
        try {
            // Must throw; the line after it is reached only when the value was taken, and then
            // fails the test.
            ReadComponentFromText(FormWith(c.className, c.line), &owner);
            ADD_FAILURE() << "read";
        } catch (const EReadError& error) {
            EXPECT_EQ(error.Message, c.message);
        }
        // A refused read leaves nothing behind: neither the form nor the probe, begun before the
        // bad line, stays with the owner.
        EXPECT_EQ(owner.ComponentCount(), 0);
    }
}

// Both ends belong to the range: the reader keeps them exactly and does not throw.
TEST_F(RangesTest, TheReaderTakesTheEndsOfARange) {
    TComponent owner(nullptr);
    auto* form = static_cast<TForm*>(ReadComponentFromText(
        "object RangeForm: TForm\n  object Probe: TListBox\n    Columns = 268435456\n"
        "    Font.Size = -12288\n  end\nend\n",
        &owner));
    auto* list = static_cast<TListBox*>(form->FindComponent("Probe"));
    EXPECT_EQ(list->Columns(), MaxCoordinate);
    // Size and height have opposite signs, and their ranges end together: 12288 * 4 / 3 = 16384,
    // so the least size gives the greatest height.
    EXPECT_EQ(list->Font()->Size(), -MaxFontSize);
    EXPECT_EQ(list->Font()->Height(), MaxFontHeight);
}

// Setters hold a value to the nearest end where the reader would throw.
TEST_F(RangesTest, FontSizesAndHeightsAreHeldToTheirRange) {
    TFont font;
    // INT_MIN has no positive counterpart in an int, so the size has to be held to its range
    // before its sign is turned for the height.
    font.SetSize(INT_MIN);
    EXPECT_EQ(font.Size(), -MaxFontSize);
    EXPECT_EQ(font.Height(), MaxFontHeight);
    font.SetSize(1610612736);
    EXPECT_EQ(font.Size(), MaxFontSize);
    EXPECT_EQ(font.Height(), -MaxFontHeight);
    font.SetHeight(INT_MIN);
    EXPECT_EQ(font.Height(), -MaxFontHeight);
}

// Every setter is given both extremes of an int and must read back an end of its range, or for
// ItemHeight the value it had.
TEST_F(RangesTest, SizeSettersHoldTheirValuesToTheirRange) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    auto* list = new TListBox(&form);
    auto* panel = new TPanel(&form);
    auto* combo = new TComboBox(&form);
    // A setter and its getter behind plain functions, so properties of different controls run
    // through one loop. The min is what reads back after INT_MIN.
    struct Case {
        const char* what;
        std::function<void(int)> set;
        std::function<int()> get;
        int min;
        int max;
    };
    const Case cases[] = {
        {"Columns", [&](int v) { list->SetColumns(v); }, [&] { return list->Columns(); }, 0,
         MaxCoordinate},
        // A height below 1 leaves the one before.
        {"ItemHeight", [&](int v) { list->SetItemHeight(v); }, [&] { return list->ItemHeight(); },
         MaxCoordinate, MaxCoordinate},
        {"BorderWidth", [&](int v) { panel->SetBorderWidth(v); },
         [&] { return panel->BorderWidth(); }, 0, MaxCoordinate},
        {"BevelWidth", [&](int v) { panel->SetBevelWidth(v); }, [&] { return panel->BevelWidth(); },
         1, MaxCoordinate},
        {"DropDownCount", [&](int v) { combo->SetDropDownCount(v); },
         [&] { return combo->DropDownCount(); }, 0, MaxCoordinate},
        {"Constraints.MinHeight", [&](int v) { panel->Constraints()->SetMinHeight(v); },
         [&] { return panel->Constraints()->MinHeight(); }, 0, MaxCoordinate},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The largest goes first: ItemHeight ignores INT_MIN and so must still show the
        // MaxCoordinate set here.
        c.set(INT_MAX);
        EXPECT_EQ(c.get(), c.max);
        c.set(INT_MIN);
        EXPECT_EQ(c.get(), c.min);
    }
}

TEST_F(RangesTest, ConstraintsAtTheirLargestStillLayOutAndScrollTheForm) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    form.SetBounds(0, 0, 300, 200);
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    // The far corner and the constraints together give the largest extent: the 10 by 10 panel
    // grows to MaxCoordinate and ends at twice that, 536870912, which an int still holds.
    panel->SetBounds(MaxCoordinate, MaxCoordinate, 10, 10);
    panel->Constraints()->SetMinHeight(INT_MAX);
    panel->Constraints()->SetMinWidth(INT_MAX);
    form.Show();
    EXPECT_EQ(panel->Height(), MaxCoordinate);
    EXPECT_TRUE(form.VertScrollBar().Visible);
    EXPECT_EQ(form.VertScrollBar().Range, 2 * MaxCoordinate);
    // The panel is far larger than the form and cannot be shown whole. Scrolling by MaxCoordinate
    // brings its top from MaxCoordinate to 0.
    form.ScrollInView(panel);
    EXPECT_EQ(panel->Top(), 0) << "its top left corner in view";
    EXPECT_EQ(form.VertScrollBar().Position, MaxCoordinate);
}

TEST_F(RangesTest, APanelWithTheWidestBorderAndBevelsLaysOutAnAlignedChild) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    auto* panel = new TPanel(&form);
    panel->SetParent(&form);
    // With an inner bevel the bevel width counts twice, which together with the border makes the
    // three widths the child is moved in by.
    panel->SetBevelInner(bvRaised);
    panel->SetBorderWidth(INT_MAX);
    panel->SetBevelWidth(INT_MAX);
    auto* child = new TPanel(&form);
    child->SetParent(panel);
    child->SetAlign(alClient);
    // Three times MaxCoordinate in from every side: the child's corner is held there.
    EXPECT_EQ(child->Left(), MaxCoordinate);
    // The insets from two opposite sides come to 6 * 268435456 = 1610612736, far more than the
    // panel has, so the child's size stops at 0 instead of turning negative.
    EXPECT_EQ(child->Width(), 0);
    EXPECT_EQ(child->Height(), 0);
}

TEST_F(RangesTest, AListOfTheMostColumnsPlacesItsItemsAndMovesByKeys) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    form.Show();
    auto* list = new TListBox(&form);
    list->SetParent(&form);
    list->SetBounds(0, 0, 200, 100);
    for (int i = 0; i < 30; ++i) list->Items()->Add("item " + IntToStr(i));
    // Within the range of Columns, so kept as given; 200 pixels shared among so many columns leave
    // 0 for one.
    list->SetColumns(214748364);
    // Thirty items need at most thirty columns, fewer than the list shows at once, so there is
    // nothing to scroll to.
    EXPECT_FALSE(list->HasColumnScrollBar());
    EXPECT_EQ(list->ItemRect(29).Width(), 0) << "columns narrower than a pixel";
    list->SetFocus();
    // Page Down has to cope with columns of no width and still reach the last item.
    list->InputKeyDown(VK_NEXT);
    EXPECT_EQ(list->ItemIndex(), 29);
    // Back to a single column, where items stack downwards: the top of item 29 would be 29 *
    // 268435456, more than an int holds, and is held at MaxCoordinate.
    list->SetColumns(0);
    list->SetItemHeight(MaxCoordinate);
    EXPECT_EQ(list->ItemRect(29).Top, MaxCoordinate) << "held, far below the list";
}

TEST_F(RangesTest, APointOfAControlNestedDeepInFarPlacesStaysInAnInt) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    TWinControl* parent = &form;
    // Twelve levels of MaxCoordinate add up to 3221225472, past the 2147483647 an int can hold, so
    // a plain sum on the way up would overflow.
    for (int depth = 0; depth < 12; ++depth) {
        auto* panel = new TPanel(&form);
        panel->SetParent(parent);
        panel->SetBounds(MaxCoordinate, MaxCoordinate, 10, 10);
        parent = panel;
    }
    // The sum is held at 4 * MaxCoordinate, 1073741824, which leaves room to add or subtract one
    // more offset.
    const TPoint screen = parent->ClientToScreen({0, 0});
    EXPECT_EQ(screen, (TPoint{4 * MaxCoordinate, 4 * MaxCoordinate}));
    // The way back takes the form's own origin from the held value, so it does not give the true
    // distance of the innermost panel.
    EXPECT_EQ(form.ScreenToClient(screen).X, 4 * MaxCoordinate - form.ClientToScreen({}).X);
}

// A sizeable form is fitted to the work area as it shows; the limit holds for any form,
// and whatever its Constraints ask, from then on.
TEST_F(RangesTest, AFormWithAWindowIsAtMostFourScreensWideAndHigh) {
    TForm form(nullptr, TCustomForm::CreateNewTag{});
    // A dialog's border is not sizeable, so the form is not fitted to the work area and the limit
    // of four screens shows by itself.
    form.SetBorderStyle(bsDialog);
    form.SetClientWidth(40000);
    form.SetClientHeight(40000);
    EXPECT_GT(form.Width(), 40000) << "kept until the form has a window";
    // Showing creates the window, and with it the limit cuts the size set before.
    form.Show();
    EXPECT_EQ(form.Width(), MaxScreensPerForm * Screen->Width());
    EXPECT_EQ(form.Height(), MaxScreensPerForm * Screen->Height());
    // The constraint now asks for more than the limit allows, and the limit wins.
    form.Constraints()->SetMinWidth(MaxCoordinate);
    form.SetBounds(0, 0, MaxCoordinate, MaxCoordinate);
    EXPECT_EQ(form.Width(), MaxScreensPerForm * Screen->Width()) << "whatever Constraints ask";
    // The width of 500 is raised to the constraint's least and then cut to the limit, while the
    // height has no constraint and is taken as given.
    form.SetBounds(0, 0, 500, 400);
    EXPECT_EQ(form.Width(), MaxScreensPerForm * Screen->Width()) << "the constraint's least";
    EXPECT_EQ(form.Height(), 400);
}

}  // namespace
}  // namespace vcl
