// Work that the service's threads hand to the GUI thread: it runs there, in time or not
// at all for the waiter, and never after the calls are closed.
#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <thread>

#include "remote/gui_calls.h"
#include "support/headless_fixture.h"

namespace orvex::remote {
namespace {

using namespace std::chrono_literals;

class GuiCalls : public vcl::testing::HeadlessTest {
protected:
    // Runs the posted calls on this thread until `waiter` is done.
    template <class T>
    T Loop(std::future<T>& waiter) {
        while (waiter.wait_for(1ms) != std::future_status::ready) headless.ProcessMessages();
        return waiter.get();
    }
};

TEST_F(GuiCalls, WorkRunsOnTheGuiThread) {
    TGuiCalls calls(headless, 5s);
    const std::thread::id gui = std::this_thread::get_id();
    auto waiter = std::async(std::launch::async, [&] {
        return calls.Run<bool>([gui] { return std::this_thread::get_id() == gui; });
    });
    EXPECT_EQ(Loop(waiter), std::optional<bool>(true));
}

TEST_F(GuiCalls, AWaiterGivesUpAfterTheTimeoutAndTheLateResultIsDropped) {
    auto ran = std::make_shared<std::atomic<int>>(0);
    {
        TGuiCalls calls(headless, 50ms);
        auto waiter = std::async(std::launch::async,
                                 [&] { return calls.Run<int>([ran] { return ++*ran; }); });
        // The loop does not run: nothing answers in time.
        EXPECT_EQ(waiter.get(), std::nullopt);
        EXPECT_EQ(*ran, 0);
        headless.ProcessMessages();
        EXPECT_EQ(*ran, 1) << "the work still runs, into a result nobody waits for";
    }
}

TEST_F(GuiCalls, ClosingReleasesTheWaitersAndLaterWorkDoesNothing) {
    auto ran = std::make_shared<std::atomic<int>>(0);
    TGuiCalls calls(headless, 60s);
    auto waiter =
        std::async(std::launch::async, [&] { return calls.Run<int>([ran] { return ++*ran; }); });
    // Whether the work is queued before the calls close or after, the waiter returns
    // long before its timeout, and the work never runs.
    std::this_thread::sleep_for(20ms);
    calls.Close();
    EXPECT_EQ(waiter.wait_for(10s), std::future_status::ready);
    EXPECT_EQ(waiter.get(), std::nullopt);
    headless.ProcessMessages();
    EXPECT_EQ(*ran, 0);
}

TEST_F(GuiCalls, WhatTheWorkRaisesIsRaisedToTheWaiter) {
    TGuiCalls calls(headless, 5s);
    auto waiter = std::async(std::launch::async, [&] {
        try {
            calls.Run<int>([]() -> int { throw vcl::EConvertError("not a number"); });
        } catch (const vcl::EConvertError& error) {
            return std::string(error.what());
        }
        return std::string("nothing raised");
    });
    EXPECT_EQ(Loop(waiter), "not a number");
}

}  // namespace
}  // namespace orvex::remote
