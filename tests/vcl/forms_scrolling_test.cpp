// AutoScroll: the scroll bars of a form, scrolling its controls and scrolling a control
// into view.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>

#include "vcl/extctrls.h"
#include "vcl/forms.h"
#include "vcl/streaming.h"

namespace vcl {
namespace {

// A form whose area inside its frame is sized by the test, with the classic 16-pixel
// scroll bars of the headless widget set.
class Scrolling : public ::testing::Test {
protected:
    // The frame is measured on a form that has no controls yet, so no scroll bar takes part of the
    // client area and the difference is the frame alone.
    Scrolling()
        : frame{form->Width() - form->ClientWidth(), form->Height() - form->ClientHeight()} {
        // The numbers in the tables below, such as a client area of 184 by 84, hold only with bars
        // of this size, so another widget set fails here first.
        EXPECT_EQ(GetSystemMetrics(SM_CXVSCROLL), BarSize);
        EXPECT_EQ(GetSystemMetrics(SM_CYHSCROLL), BarSize);
    }

    // Sizes the area that the client area and the bars share. With a bar shown, the client size
    // reads 16 less than the value passed here.
    void SetInnerSize(int width, int height) {
        form->SetBounds(0, 0, width + frame.X, height + frame.Y);
    }

    // The form owns the child, so tests hold plain pointers and delete one only to see it go. The
    // parent is set last, so the child joins the layout with its bounds and alignment in place.
    // The tab stop lets SelectNext reach it.
    TWinControl* Child(TWinControl* parent, const TRect& bounds, TAlign align = alNone) {
        auto* child = new TWinControl(form.get());
        child->SetBoundsRect(bounds);
        child->SetAlign(align);
        child->SetTabStop(true);
        child->SetParent(parent);
        return child;
    }
    TWinControl* Child(const TRect& bounds, TAlign align = alNone) {
        return Child(form.get(), bounds, align);
    }

    TPoint Positions() const {
        return {form->HorzScrollBar().Position, form->VertScrollBar().Position};
    }

    static constexpr int BarSize = 16;
    std::unique_ptr<TForm> form = std::make_unique<TForm>(nullptr, TCustomForm::CreateNewTag{});
    // Computed from the form in the constructor's initialiser list, so it must stay declared after
    // it: members are initialised in the order of their declaration.
    const TPoint frame;
};

struct BarsCase {
    const char* Name;
    TRect Child;
    TAlign Align;
    bool ChildVisible;
    bool Horz;  // the bars expected in an area of 200 by 100
    bool Vert;
};

// Makes a failing case print its name; without it GoogleTest would dump the bytes of the struct.
std::ostream& operator<<(std::ostream& out, const BarsCase& c) {
    return out << c.Name;
}

class ScrollBars : public Scrolling, public ::testing::WithParamInterface<BarsCase> {};

// One bar can call for the other. A control reaching 250 by 90 is too wide for 200, and the
// horizontal bar then leaves a height of 84, less than 90, so the vertical bar shows too. In the
// mirrored case a control reaching 190 by 150 is too high, and the vertical bar leaves a width of
// 184.
TEST_P(ScrollBars, ShowExactlyWhenTheControlsOverflowAndTakeTheirRoom) {
    const BarsCase& c = GetParam();
    Child(c.Child, c.Align)->SetVisible(c.ChildVisible);
    SetInnerSize(200, 100);
    const TFormScrollBar& horz = form->HorzScrollBar();
    const TFormScrollBar& vert = form->VertScrollBar();
    EXPECT_EQ(horz.Visible, c.Horz);
    EXPECT_EQ(vert.Visible, c.Vert);
    EXPECT_EQ(form->ClientWidth(), 200 - (c.Vert ? BarSize : 0));
    EXPECT_EQ(form->ClientHeight(), 100 - (c.Horz ? BarSize : 0));
    EXPECT_EQ(horz.Page, form->ClientWidth());
    EXPECT_EQ(vert.Page, form->ClientHeight());
    // Hidden and aligned controls add nothing to the range. It is the far edge of the control
    // rather than the overflow, and is kept without a bar as well: "Fitting" has ranges of 110 and
    // 60.
    const bool counted = c.ChildVisible && c.Align == alNone;
    EXPECT_EQ(horz.Range, counted ? c.Child.Right : 0);
    EXPECT_EQ(vert.Range, counted ? c.Child.Bottom : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollBars,
    ::testing::Values(
        BarsCase{"Fitting", Bounds(10, 10, 100, 50), alNone, true, false, false},
        BarsCase{"ReachingTheEdgesExactly", Rect(0, 0, 200, 100), alNone, true, false, false},
        BarsCase{"TooWide", Rect(150, 10, 250, 30), alNone, true, true, false},
        BarsCase{"TooHigh", Rect(10, 80, 30, 130), alNone, true, false, true},
        BarsCase{"TooLargeBothWays", Rect(0, 0, 300, 300), alNone, true, true, true},
        BarsCase{"HorzBarCallingForTheVertOne", Rect(150, 0, 250, 90), alNone, true, true, true},
        BarsCase{"VertBarCallingForTheHorzOne", Rect(0, 50, 190, 150), alNone, true, true, true},
        BarsCase{"Hidden", Rect(0, 0, 300, 300), alNone, false, false, false},
        BarsCase{"Aligned", Rect(0, 0, 300, 300), alTop, true, false, false}),
    [](const ::testing::TestParamInfo<BarsCase>& info) { return info.param.Name; });

// Two unaligned controls reaching 350 by 300 and a top-aligned one, in an area of 200 by 100: both
// bars show, the controls can scroll by up to 166 and 216.
class Scrolled : public Scrolling {
protected:
    // With both bars the client area is 184 by 84, so the farthest control allows positions up to
    // 350 - 184 = 166 and 300 - 84 = 216.
    Scrolled() {
        inView = Child(Bounds(10, 20, 50, 20));
        outOfView = Child(Bounds(300, 250, 50, 50));
        top = Child(Bounds(0, 0, 10, 10), alTop);
        SetInnerSize(200, 100);
    }

    TWinControl* inView;
    TWinControl* outOfView;
    TWinControl* top;
};

// Delta is applied from a position of (40, 30), and Expected is the position after it, not the
// distance moved.
struct ScrollCase {
    const char* Name;
    TPoint Delta;
    TPoint Expected;
};

std::ostream& operator<<(std::ostream& out, const ScrollCase& c) {
    return out << c.Name;
}

class ScrollingBy : public Scrolled, public ::testing::WithParamInterface<ScrollCase> {};

// Controls move against the position: in "On", (40, 30) plus (20, 50) gives (60, 80), which puts
// inView at (-50, -60). A delta past either end stops at 0 or at the maximum, and the top-aligned
// control stays where it is.
TEST_P(ScrollingBy, MovesTheUnalignedControlsWithinTheRange) {
    const TRect topBounds = top->BoundsRect();
    ASSERT_EQ(form->HorzScrollBar().MaxPosition(), 166);
    ASSERT_EQ(form->VertScrollBar().MaxPosition(), 216);
    form->ScrollTo(40, 30);
    form->ScrollBy(GetParam().Delta.X, GetParam().Delta.Y);
    const TPoint at = GetParam().Expected;
    EXPECT_EQ(Positions(), at);
    EXPECT_EQ(inView->BoundsRect(), Bounds(10 - at.X, 20 - at.Y, 50, 20));
    EXPECT_EQ(outOfView->BoundsRect(), Bounds(300 - at.X, 250 - at.Y, 50, 50));
    EXPECT_EQ(top->BoundsRect(), topBounds);
}

INSTANTIATE_TEST_SUITE_P(Cases, ScrollingBy,
                         ::testing::Values(ScrollCase{"Nowhere", {0, 0}, {40, 30}},
                                           ScrollCase{"On", {20, 50}, {60, 80}},
                                           ScrollCase{"Back", {-15, -25}, {25, 5}},
                                           ScrollCase{"PastTheStart", {-100, -100}, {0, 0}},
                                           ScrollCase{"PastTheEnd", {500, 500}, {166, 216}}),
                         [](const ::testing::TestParamInfo<ScrollCase>& info) {
                             return info.param.Name;
                         });

// The client height grows from 84 to 134, so the vertical maximum falls from 216 to 300 - 134 =
// 166 and the position must follow. The width is unchanged, so the horizontal position stays at
// its maximum, which is also 166.
TEST_F(Scrolled, GrowingTheFormScrollsBackWhatTheSmallerRangeNoLongerAllows) {
    form->ScrollTo(166, 216);
    SetInnerSize(200, 150);
    EXPECT_EQ(Positions(), (TPoint{166, 300 - (150 - BarSize)}));
    EXPECT_EQ(outOfView->Top(), 150 - BarSize - 50) << "the last control at the bottom edge";
}

TEST_F(Scrolled, AFormLargeEnoughForItsControlsHasNoBarsAndTheControlsAtTheirPlaces) {
    form->ScrollTo(100, 100);
    SetInnerSize(400, 400);
    EXPECT_FALSE(form->HorzScrollBar().Visible);
    EXPECT_FALSE(form->VertScrollBar().Visible);
    EXPECT_EQ(Positions(), (TPoint{0, 0}));
    EXPECT_EQ(form->ClientWidth(), 400);
    EXPECT_EQ(inView->BoundsRect(), Bounds(10, 20, 50, 20));
    EXPECT_EQ(outOfView->BoundsRect(), Bounds(300, 250, 50, 50));
    EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, 400, 10)) << "laid out in the whole width";
}

TEST_F(Scrolled, TheAlignedControlsTakeTheClientAreaLeftByTheBars) {
    EXPECT_EQ(top->BoundsRect(), Bounds(0, 0, 200 - BarSize, 10));
}

// The controls must return to their unscrolled places, since no bar is left to bring them back.
// Turning AutoScroll on again has to find the range at once, without a control changing first.
TEST_F(Scrolled, TurningAutoScrollOffTakesTheBarsAwayAndScrollsBack) {
    form->ScrollTo(50, 60);
    form->SetAutoScroll(false);
    EXPECT_FALSE(form->HorzScrollBar().Visible);
    EXPECT_FALSE(form->VertScrollBar().Visible);
    EXPECT_EQ(form->ClientWidth(), 200);
    EXPECT_EQ(form->ClientHeight(), 100);
    EXPECT_EQ(inView->BoundsRect(), Bounds(10, 20, 50, 20));
    EXPECT_EQ(top->Width(), 200);
    form->SetAutoScroll(true);
    EXPECT_TRUE(form->VertScrollBar().Visible);
}

TEST_F(Scrolling, WithoutAutoScrollNothingScrolls) {
    form->SetAutoScroll(false);
    TWinControl* outOfView = Child(Bounds(300, 250, 50, 50));
    SetInnerSize(200, 100);
    form->ScrollBy(50, 50);
    form->ScrollInView(outOfView);
    EXPECT_FALSE(form->HorzScrollBar().Visible);
    EXPECT_FALSE(form->VertScrollBar().Visible);
    EXPECT_EQ(Positions(), (TPoint{0, 0}));
    EXPECT_EQ(outOfView->BoundsRect(), Bounds(300, 250, 50, 50));
}

// Start is the scroll position before ScrollInView, Expected the one after it.
struct InViewCase {
    const char* Name;
    TRect Target;  // where it was placed, unscrolled
    bool Nested;   // in a container at (150, 150) rather than on the form
    TPoint Start;
    TPoint Expected;
};

std::ostream& operator<<(std::ostream& out, const InViewCase& c) {
    return out << c.Name;
}

// A control of 400 by 300 in an area of 200 by 100: a client area of 184 by 84 that
// scrolls by up to 216 either way.
class ScrollInView : public Scrolling, public ::testing::WithParamInterface<InViewCase> {};

// A control beyond the far edge is brought to that edge: "Below" ends at 220, so the position
// becomes 220 - 84 = 136. One before the near edge, or larger than the client area, gets its top
// left corner at that of the client area. In a container the offsets add up: 150 + 50 + 20 = 220
// both ways.
TEST_P(ScrollInView, ScrollsAsLittleAsShowsTheControl) {
    const InViewCase& c = GetParam();
    // This control alone sets the range, as the container and the targets all end within 400 by
    // 300.
    Child(Bounds(0, 0, 400, 300));
    TWinControl* container = Child(Bounds(150, 150, 100, 100));
    TWinControl* target = Child(c.Nested ? container : form.get(), c.Target);
    SetInnerSize(200, 100);
    form->ScrollTo(c.Start.X, c.Start.Y);
    form->ScrollInView(target);
    EXPECT_EQ(Positions(), c.Expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScrollInView,
    ::testing::Values(
        InViewCase{"AlreadyInView", Bounds(10, 10, 20, 20), false, {0, 0}, {0, 0}},
        InViewCase{"Below", Bounds(10, 200, 20, 20), false, {0, 0}, {0, 220 - 84}},
        InViewCase{"ToTheRight", Bounds(250, 10, 30, 20), false, {0, 0}, {280 - 184, 0}},
        InViewCase{"AboveAndToTheLeft", Bounds(10, 20, 20, 20), false, {100, 100}, {10, 20}},
        InViewCase{"LargerThanTheClientArea", Bounds(20, 30, 300, 200), false, {0, 0}, {20, 30}},
        InViewCase{"InAContainer", Bounds(50, 50, 20, 20), true, {0, 0}, {220 - 184, 220 - 84}}),
    [](const ::testing::TestParamInfo<InViewCase>& info) { return info.param.Name; });

// Only the vertical bar shows, so the client height stays 100. The last control ends at 270, which
// takes a position of 170; going back to the first one, at 10, scrolls only as far as 10 and not
// to 0.
TEST_F(Scrolling, FocusingAControlOutOfViewScrollsItIn) {
    TWinControl* first = Child(Bounds(10, 10, 50, 20));
    TWinControl* last = Child(Bounds(10, 250, 50, 20));
    SetInnerSize(200, 100);
    form->Show();
    ASSERT_TRUE(first->Focused());
    form->SelectNext(first, true, true);
    ASSERT_TRUE(last->Focused());
    EXPECT_EQ(last->Top() + last->Height(), form->ClientHeight());
    first->SetFocus();
    EXPECT_EQ(first->Top(), 0);
    EXPECT_EQ(Positions(), (TPoint{0, 10}));
}

// Each step starts from the state the one before left, so their order matters. The child at 150
// ends at 170, beyond the height of 100, and counts only while it is visible and unaligned.
TEST_F(Scrolling, ControlsThatMoveShowHideComeOrGoBringAndTakeTheBars) {
    SetInnerSize(200, 100);
    TWinControl* child = Child(Bounds(10, 10, 50, 20));
    EXPECT_FALSE(form->VertScrollBar().Visible);
    child->SetTop(150);
    EXPECT_TRUE(form->VertScrollBar().Visible) << "moved";
    child->Hide();
    EXPECT_FALSE(form->VertScrollBar().Visible) << "hidden";
    child->Show();
    EXPECT_TRUE(form->VertScrollBar().Visible) << "shown";
    child->SetAlign(alTop);
    EXPECT_FALSE(form->VertScrollBar().Visible) << "aligned";
    delete child;
    EXPECT_FALSE(form->VertScrollBar().Visible);
    Child(Bounds(300, 10, 20, 20));
    EXPECT_TRUE(form->HorzScrollBar().Visible) << "added";
}

// The range is kept as controls come and move rather than found from them all each
// time: it must still follow the farthest one down when that one shrinks, hides, goes or
// is scrolled, and when a handler moves another control in the middle of a change.
TEST_F(Scrolling, TheRangeFollowsTheFarthestControlAsControlsShrinkHideGoAndScroll) {
    SetInnerSize(200, 100);
    TWinControl* nearer = Child(Bounds(10, 10, 50, 150));
    TWinControl* farthest = Child(Bounds(10, 10, 50, 300));
    TWinControl* other = Child(Bounds(70, 10, 50, 150));
    const auto range = [&] { return form->VertScrollBar().Range; };
    EXPECT_EQ(range(), 310);
    farthest->SetHeight(200);
    EXPECT_EQ(range(), 210) << "shrunk";
    farthest->Hide();
    EXPECT_EQ(range(), 160) << "hidden";
    farthest->Show();
    EXPECT_EQ(range(), 210) << "shown";
    // Scrolling moves the farthest control's Top to -30, but the range is measured from unscrolled
    // places and must not shrink with it.
    form->ScrollTo(0, 40);
    EXPECT_EQ(range(), 210) << "scrolled";
    delete farthest;
    EXPECT_EQ(range(), 160) << "gone";
    // The handler runs while the height of `nearer` is changing. At position 40 the Top of `other`
    // is -30, so it moves to 170, which is 210 unscrolled, and with its height of 150 ends at 360.
    nearer->OnResize = [&](TObject*) { other->SetTop(other->Top() + 200); };
    nearer->SetHeight(100);
    EXPECT_EQ(range(), 360) << "moved by a handler";
    other->SetAlign(alBottom);
    // Only `nearer` still counts, ending at 10 + 100.
    EXPECT_EQ(range(), 110) << "aligned";
}

// The client size written is the one read back, though a bar takes part of the area.
TEST(ScrollingInFormText, AFormWithABarKeepsItsClientSizeThroughARoundTrip) {
    TComponent owner(nullptr);
    TComponent* first = ReadComponentFromText(R"(object Probe: TForm
  ClientWidth = 200
  ClientHeight = 100
  object Panel1: TPanel
    Left = 10
    Top = 250
  end
end
)",
                                              &owner);
    auto* form = As<TForm>(first);
    EXPECT_TRUE(form->VertScrollBar().Visible);
    EXPECT_FALSE(form->HorzScrollBar().Visible) << "the panel fits the width read";
    EXPECT_EQ(form->ClientWidth(), 200);
    EXPECT_EQ(form->ClientHeight(), 100);
    // The first form is deleted before its text is read back, as both forms are named Probe and
    // have the same owner.
    const String text = WriteComponentToText(first);
    delete first;
    auto* second = As<TForm>(ReadComponentFromText(text, &owner));
    EXPECT_EQ(second->ClientWidth(), 200);
    EXPECT_EQ(second->ClientHeight(), 100);
    // Comparing the whole text also catches a panel written at a shifted place, or a size that
    // drifts by the width of a bar.
    EXPECT_EQ(WriteComponentToText(second), text);
    delete second;
}

}  // namespace
}  // namespace vcl
