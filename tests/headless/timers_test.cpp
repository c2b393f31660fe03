// The virtual clock: timers fire in time order, through the application's dispatch.
#include <gtest/gtest.h>

#include "support/headless_fixture.h"
#include "vcl/extctrls.h"
#include "vcl/sysutils.h"

namespace vcl {
namespace {

// Checks when timers fire by moving a virtual clock, so no test waits in real time. MakeTimer arms
// a timer that appends its name and the time since `start` to `fired`, and the tests compare that
// list after AdvanceTime or Run. Tests about handlers that stop, free, throw or post replace the
// recording handler with their own.
class TimerTest : public testing::HeadlessTest {
protected:
    // A timer owned by `owner` that records "name@tick" each time it fires.
    TTimer* MakeTimer(const String& name, Cardinal interval) {
        // `owner` frees the timer when the test ends.
        auto* timer = new TTimer(&owner);
        timer->SetName(name);
        timer->SetInterval(interval);
        timer->SetOnTimer([this, timer](TObject*) {
            fired.push_back(timer->Name() + "@" + IntToStr(headless.TickCount() - start));
        });
        return timer;
    }

    TComponent owner{nullptr};
    // Times are measured from here, so the clock need not begin at 0.
    uint64_t start = headless.TickCount();
    std::vector<String> fired;
};

TEST_F(TimerTest, PeriodicTimersFireInTimeOrderWithTiesInArmingOrder) {
    MakeTimer("A", 300);
    MakeTimer("B", 200);
    MakeTimer("C", 300);
    // At 600 all three are due. A and C were armed again at 300 but B at 400, so B now comes last.
    headless.AdvanceTime(600);
    EXPECT_EQ(fired,
              (std::vector<String>{"B@200", "A@300", "C@300", "B@400", "A@600", "C@600", "B@600"}));
    EXPECT_EQ(headless.TickCount() - start, 600u);
}

TEST_F(TimerTest, NothingFiresBeforeTheIntervalHasPassed) {
    MakeTimer("A", 2000);
    headless.AdvanceTime(1999);
    EXPECT_TRUE(fired.empty());
    headless.AdvanceTime(1);
    EXPECT_EQ(fired, (std::vector<String>{"A@2000"}));
}

TEST_F(TimerTest, ATimerDisabledInItsOwnHandlerDoesNotFireAgain) {
    TTimer* timer = MakeTimer("A", 100);
    timer->SetOnTimer([&](TObject*) {
        fired.push_back("A");
        timer->SetEnabled(false);
    });
    headless.AdvanceTime(1000);
    EXPECT_EQ(fired, (std::vector<String>{"A"}));
    // Disabling also took the timer off the clock, not just its handler.
    EXPECT_EQ(headless.TimerCount(), 0);
}

TEST_F(TimerTest, ATimerFreedInItsOwnHandlerDoesNotFireAgain) {
    // Has no owner, so the delete in the handler is the only one.
    auto* timer = new TTimer(nullptr);
    timer->SetInterval(100);
    int count = 0;
    timer->SetOnTimer([&](TObject*) {
        ++count;
        // Comes last, as the timer must not be used after it.
        delete timer;
    });
    headless.AdvanceTime(1000);
    EXPECT_EQ(count, 1);
    EXPECT_EQ(headless.TimerCount(), 0);
}

TEST_F(TimerTest, ChangingTheIntervalStartsItAgainFromNow) {
    TTimer* timer = MakeTimer("A", 1000);
    headless.AdvanceTime(600);
    // The 600 already waited is lost: the next firings are at 600 + 500 = 1100 and at 1600, the
    // very end of the advance.
    timer->SetInterval(500);
    headless.AdvanceTime(1000);
    EXPECT_EQ(fired, (std::vector<String>{"A@1100", "A@1600"}));
}

TEST_F(TimerTest, ATimerWithoutHandlerOrIntervalIsNotArmed) {
    auto* idle = new TTimer(&owner);
    idle->SetInterval(100);
    TTimer* stopped = MakeTimer("B", 100);
    // MakeTimer had armed it; an interval of 0 takes it off again.
    stopped->SetInterval(0);
    EXPECT_EQ(headless.TimerCount(), 0);
    headless.AdvanceTime(1000);
    EXPECT_TRUE(fired.empty());
}

TEST_F(TimerTest, AnExceptionInAHandlerIsShownAndTheClockGoesOn) {
    TTimer* failing = MakeTimer("A", 100);
    failing->SetOnTimer([](TObject*) { throw EConvertError("Bad value"); });
    MakeTimer("B", 150);
    headless.AdvanceTime(300);
    // One box each for 100, 200 and 300: the timer stays armed after throwing, and B keeps its own
    // times.
    ASSERT_EQ(headless.MessageBoxes().size(), 3u);
    EXPECT_EQ(headless.MessageBoxes()[0].Text, "Bad value.");
    EXPECT_EQ(headless.MessageBoxes()[0].Type, mtError);
    EXPECT_EQ(fired, (std::vector<String>{"B@150", "B@300"}));
}

TEST_F(TimerTest, CallsPostedByAHandlerRunBeforeTheNextTimer) {
    TTimer* poster = MakeTimer("A", 100);
    poster->SetOnTimer([&](TObject*) {
        // Both timers are due at 100, yet the posted call gets in between them.
        fired.push_back("A");
        headless.Post([&] { fired.push_back("posted"); });
    });
    TTimer* later = MakeTimer("B", 100);
    (void)later;
    headless.AdvanceTime(100);
    EXPECT_EQ(fired, (std::vector<String>{"A", "posted", "B@100"}));
}

TEST_F(TimerTest, RunMovesTheClockToEachTimerUntilDone) {
    TTimer* timer = MakeTimer("A", 250);
    int count = 0;
    timer->SetOnTimer([&](TObject*) { ++count; });
    headless.Run([&] { return count == 3; });
    EXPECT_EQ(count, 3);
    // Three firings, 250 apart; Run stops as soon as the condition holds.
    EXPECT_EQ(headless.TickCount() - start, 750u);
}

TEST_F(TimerTest, RunEndsWhenNothingIsLeftToDo) {
    TTimer* once = MakeTimer("A", 500);
    once->SetOnTimer([&](TObject*) {
        fired.push_back("A");
        once->SetEnabled(false);
    });
    // The condition never holds, so Run returns only because the disabled timer leaves nothing
    // pending.
    headless.Run([] { return false; });
    EXPECT_EQ(fired, (std::vector<String>{"A"}));
    EXPECT_EQ(headless.TickCount() - start, 500u);
}

TEST_F(TimerTest, RunStopsAtItsLimitWhenAPeriodicTimerWouldRunForever) {
    MakeTimer("A", 100);
    headless.SetRunLimit(1000);
    headless.Run([] { return false; });
    // 1000 / 100 = 10: the firing due exactly at the limit still happens.
    EXPECT_EQ(fired.size(), 10u);
    EXPECT_EQ(fired.back(), "A@1000");
}

}  // namespace
}  // namespace vcl
