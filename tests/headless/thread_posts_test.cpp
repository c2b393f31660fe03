// Calls posted from other threads, and the message loop on the real clock.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "support/headless_fixture.h"
#include "vcl/extctrls.h"

namespace vcl {
namespace {

using namespace std::chrono_literals;

// Tests how calls posted from other threads reach the headless message loop, and how that loop
// treats time. The first two tests post with PostFromThread, join the posting threads and then
// drain the queue with one ProcessMessages, so order and count are settled before they are
// compared. The last two run the loop with a timer, once on the real clock and once off it.
// TearDown turns the real clock off after each test, so one that turned it on does not slow the
// next, even when it fails.
class ThreadPosts : public testing::HeadlessTest {
protected:
    void TearDown() override { headless.SetRealClock(false); }
};

TEST_F(ThreadPosts, RunInOrderAfterTheLoopsOwnCalls) {
    std::vector<int> order;
    headless.Post([&] { order.push_back(1); });
    std::thread([&] {
        headless.PostFromThread([&] { order.push_back(2); });
        headless.PostFromThread([&] { order.push_back(3); });
    }).join();
    headless.Post([&] { order.push_back(4); });
    headless.ProcessMessages();
    // 4 was posted after 2 and 3 yet runs before them: the loop's own calls go first, and each
    // group keeps its own order.
    EXPECT_EQ(order, (std::vector<int>{1, 4, 2, 3}));
}

TEST_F(ThreadPosts, ManyThreadsPostingLoseNoCall) {
    std::atomic<int> ran = 0;
    std::vector<std::thread> posters;
    for (int t = 0; t < 8; ++t)
        posters.emplace_back([&] {
            for (int i = 0; i < 500; ++i) headless.PostFromThread([&] { ++ran; });
        });
    for (std::thread& poster : posters) poster.join();
    headless.ProcessMessages();
    // 8 threads with 500 posts each give 4000; a smaller count means that two posts at once lost
    // one.
    EXPECT_EQ(ran, 4000);
}

TEST_F(ThreadPosts, OnTheRealClockTheLoopWaitsForThemAndForTimers) {
    headless.SetRealClock(true);
    TTimer timer(nullptr);
    int fired = 0;
    timer.SetInterval(10);
    timer.SetOnTimer([&](TObject*) { ++fired; });
    const uint64_t startTick = headless.TickCount();
    bool done = false;
    const auto start = std::chrono::steady_clock::now();
    std::thread poster([&] {
        std::this_thread::sleep_for(100ms);
        headless.PostFromThread([&] { done = true; });
    });
    headless.Run([&] { return done; });
    poster.join();
    const auto elapsed = std::chrono::steady_clock::now() - start;
    EXPECT_GE(elapsed, 100ms) << "the loop returned before the call came";
    // The clock moved by about the real time; the timer fired as it fell due.
    const uint64_t ticks = headless.TickCount() - startTick;
    EXPECT_GE(ticks, 100u);
    EXPECT_LE(ticks, static_cast<uint64_t>(
                         std::chrono::duration_cast<std::chrono::milliseconds>(elapsed).count()));
    EXPECT_GE(fired, 5);
    // At 10 ms, 100 ticks allow at most 10 firings; the lower bound of 5 leaves room for a slow
    // machine.
    EXPECT_LE(fired, static_cast<int>(ticks / 10));
}

TEST_F(ThreadPosts, OffTheRealClockTheLoopDoesNotWait) {
    TTimer timer(nullptr);
    int fired = 0;
    timer.SetInterval(1000);
    timer.SetOnTimer([&](TObject*) {
        // The predicate given to Run never says stop, so the loop ends only because this leaves no
        // timer to wait for.
        if (++fired == 3) timer.SetEnabled(false);
    });
    const auto start = std::chrono::steady_clock::now();
    headless.Run([] { return false; });
    EXPECT_EQ(fired, 3);
    EXPECT_LT(std::chrono::steady_clock::now() - start, 1s)
        << "three virtual seconds took real ones";
}

}  // namespace
}  // namespace vcl
