// Panels, bevels and timers.
#include <gtest/gtest.h>

#include "stdctrls_fixture.h"
#include "vcl/extctrls.h"

namespace vcl::stdctrls_test {
namespace {

using PanelTest = ControlsTest;

TEST_F(PanelTest, StartsAsTheRaisedButtonFacedContainerOfThePlatform) {
    auto* panel = Make<TPanel>();
    EXPECT_EQ(panel->Alignment(), taCenter);
    EXPECT_EQ(panel->BevelOuter(), bvRaised);
    EXPECT_EQ(panel->BevelInner(), bvNone);
    EXPECT_EQ(panel->BorderStyle(), TBorderStyle(bsNone));
    EXPECT_EQ(panel->Color(), clBtnFace);
    EXPECT_FALSE(panel->ParentColor());
    EXPECT_TRUE(panel->ControlStyle().Contains(csAcceptsControls));
}

TEST_F(PanelTest, AlignedChildrenShareTheAreaInsideBevelsAndBorder) {
    // The inset is the bevel width for each bevel other than bvNone, plus the border width, plus 2
    // for a single border. With bvLowered, bvSpace, width 1 and border 5 that is 1 + 1 + 5 = 7, so
    // bvSpace takes room although it is neither raised nor lowered. Without bevels the bevel width
    // of 3 counts for nothing.
    struct {
        const char* name;
        TPanelBevel outer, inner;
        int bevelWidth, borderWidth;
        TBorderStyle border;
        int inset;  // per side
    } cases[] = {
        {"raised", bvRaised, bvNone, 1, 0, TBorderStyle(bsNone), 1},
        {"no bevels", bvNone, bvNone, 3, 0, TBorderStyle(bsNone), 0},
        {"both bevels", bvRaised, bvLowered, 2, 0, TBorderStyle(bsNone), 4},
        {"border width", bvLowered, bvSpace, 1, 5, TBorderStyle(bsNone), 7},
        {"single border", bvRaised, bvNone, 1, 0, TBorderStyle(bsSingle), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* panel = Make<TPanel>();
        panel->SetBounds(0, 0, 200, 65);
        auto* top = Make<TPanel>(panel);
        top->SetHeight(10);
        top->SetAlign(alTop);
        auto* rest = Make<TPanel>(panel);
        rest->SetAlign(alClient);
        // The children are already aligned when these settings change, so each setter has to lay
        // them out again for the bounds below to hold.
        panel->SetBevelOuter(c.outer);
        panel->SetBevelInner(c.inner);
        panel->SetBevelWidth(c.bevelWidth);
        panel->SetBorderWidth(c.borderWidth);
        panel->SetBorderStyle(c.border);
        // The single border lies outside the client area and the bevels inside it, and child
        // bounds count from the client area's corner. For "single border" the client area is 196
        // by 61 and `in` is 3 - 2 = 1, which puts the top panel at (1, 1, 195, 11).
        const int frame = c.border == TBorderStyle(bsSingle) ? 2 : 0;
        const int in = c.inset - frame;  // within the client area
        EXPECT_EQ(panel->ClientRect(), Rect(0, 0, 200 - 2 * frame, 65 - 2 * frame));
        EXPECT_EQ(top->BoundsRect(), Rect(in, in, 200 - 2 * frame - in, in + 10));
        EXPECT_EQ(rest->BoundsRect(), Rect(in, in + 10, 200 - 2 * frame - in, 65 - 2 * frame - in));
    }
}

TEST_F(PanelTest, FrameSettingsTellThePeer) {
    // Each row holds a setter, the kind of change the peer should be told of, and a check that the
    // value arrived. BorderStyle is checked by its effect: a single border takes 2 pixels from
    // each side, so the client area is 4 narrower than the panel.
    std::vector<PropertyCase<TPanel>> table = {
        {"BevelInner", [](TPanel& p) { p.SetBevelInner(bvLowered); }, TChange::Style,
         [](const TPanel& p) { return p.BevelInner() == bvLowered; }},
        {"BevelOuter", [](TPanel& p) { p.SetBevelOuter(bvNone); }, TChange::Style,
         [](const TPanel& p) { return p.BevelOuter() == bvNone; }},
        {"BevelWidth", [](TPanel& p) { p.SetBevelWidth(3); }, TChange::Style,
         [](const TPanel& p) { return p.BevelWidth() == 3; }},
        {"BorderWidth", [](TPanel& p) { p.SetBorderWidth(2); }, TChange::Style,
         [](const TPanel& p) { return p.BorderWidth() == 2; }},
        {"BorderStyle", [](TPanel& p) { p.SetBorderStyle(TBorderStyle(bsSingle)); }, TChange::Style,
         [](const TPanel& p) { return p.ClientWidth() == p.Width() - 4; }},
        {"Alignment", [](TPanel& p) { p.SetAlignment(taLeftJustify); }, TChange::Style,
         [](const TPanel& p) { return p.Alignment() == taLeftJustify; }},
        {"Color", [](TPanel& p) { p.SetColor(clRed); }, TChange::Color,
         [](const TPanel& p) { return p.Color() == clRed; }},
        {"Caption", [](TPanel& p) { p.SetCaption("Panel1"); }, TChange::Text,
         [](const TPanel& p) { return p.Caption() == "Panel1"; }},
    };
    CheckPropertyTable<TPanel>(table, [this] { return Make<TPanel>(); });
}

TEST_F(ControlsTest, BevelSettingsTellThePeer) {
    std::vector<PropertyCase<TBevel>> table = {
        {"Shape", [](TBevel& b) { b.SetShape(bsTopLine); }, TChange::Style,
         [](const TBevel& b) { return b.Shape() == bsTopLine; }},
        {"Style", [](TBevel& b) { b.SetStyle(bsRaised); }, TChange::Style,
         [](const TBevel& b) { return b.Style() == bsRaised; }},
    };
    CheckPropertyTable<TBevel>(table, [this] { return Make<TBevel>(); });
}

// The form owns the timer, so a test may leave it or delete it early. The member initialisers run
// before the constructor's body, so the timer exists when its handler is set.
class TimerTest : public ControlsTest {
protected:
    TimerTest() {
        timer->SetOnTimer([this](TObject*) { ++ticks; });
    }
    TTimer* timer = new TTimer(&form);
    int ticks = 0;
};

TEST_F(TimerTest, TicksEveryIntervalWhileEnabled) {
    EXPECT_TRUE(timer->Enabled());
    EXPECT_EQ(timer->Interval(), 1000u);
    // At the default interval of 1000 the ticks fall at 1000, 2000 and 3000; the 500 left over
    // make none.
    headless.AdvanceTime(3500);
    EXPECT_EQ(ticks, 3);
    timer->SetEnabled(false);
    headless.AdvanceTime(5000);
    EXPECT_EQ(ticks, 3);
}

TEST_F(TimerTest, EachChangeReachesTheWidgetSet) {
    // Counted with this timer in it, so `armed - 1` below means that just this one has gone,
    // whatever other timers there are.
    const int armed = headless.TimerCount();
    timer->SetInterval(2000);
    // One step short of the new interval and then the last millisecond: the old interval of 1000
    // would have ticked already.
    headless.AdvanceTime(1999);
    EXPECT_EQ(ticks, 0);
    headless.AdvanceTime(1);
    EXPECT_EQ(ticks, 1);
    // A timer without a handler is taken out of the widget set, although it is still enabled and
    // has an interval.
    timer->SetOnTimer(nullptr);
    EXPECT_EQ(headless.TimerCount(), armed - 1);
    timer->SetOnTimer([this](TObject*) { ticks += 10; });
    // An interval of 0 stops the timer just as a missing handler does. The handler set on the line
    // before would otherwise bring the count back to `armed`.
    timer->SetInterval(0);
    EXPECT_FALSE(timer->Active());
    EXPECT_EQ(headless.TimerCount(), armed - 1);
    // A positive interval arms it again without a call to SetEnabled. The new handler adds 10 to
    // the one tick counted earlier, which makes 11.
    timer->SetInterval(100);
    headless.AdvanceTime(100);
    EXPECT_EQ(ticks, 11);
}

TEST_F(TimerTest, AHandlerThatDisablesItsTimerRunsOnce) {
    // The handler changes the timer from within its own tick, and this must hold for the ticks
    // still due in the same advance: 10000 would otherwise give ten.
    timer->SetOnTimer([this](TObject*) {
        ++ticks;
        timer->SetEnabled(false);
    });
    headless.AdvanceTime(10000);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimerTest, AFreedTimerLeavesTheWidgetSet) {
    const int armed = headless.TimerCount();
    // Deleting the timer also takes it from its owner, so the form does not free it a second time.
    delete timer;
    EXPECT_EQ(headless.TimerCount(), armed - 1);
    headless.AdvanceTime(5000);
    EXPECT_EQ(ticks, 0);
}

TEST_F(TimerTest, ADesignedTimerNeverTicks) {
    timer->SetDesigning(true);
    // Fired directly as well, since being left out of the widget set would not by itself keep the
    // handler from running.
    timer->Fire();
    timer->SetInterval(10);
    headless.AdvanceTime(100);
    EXPECT_EQ(ticks, 0);
    EXPECT_FALSE(timer->Active());
}

}  // namespace
}  // namespace vcl::stdctrls_test
