// The message loop: posted calls, and the main loop that runs them and the timers.
#include <algorithm>
#include <chrono>
#include <limits>

#include "headless.h"

namespace vcl {

// Queues calls and runs them in order, together with the timers. Post appends straight to posted_
// without a lock, while PostFromThread appends to threadPosts_ under its lock and wakes a waiting
// loop. ProcessMessages moves the thread posts over, then delivers from the front. Run repeats
// this until done() holds, firing timers in between on a virtual clock or, with realClock_, at the
// pace of real time.
void THeadlessWidgetSet::Post(std::function<void()> call) {
    posted_.push_back(std::move(call));
}

void THeadlessWidgetSet::PostFromThread(std::function<void()> call) {
    {
        const std::lock_guard lock(threadPostsLock_);
        threadPosts_.push_back(std::move(call));
    }
    threadPosted_.notify_one();
}

void THeadlessWidgetSet::TakeThreadPosts() {
    const std::lock_guard lock(threadPostsLock_);
    std::move(threadPosts_.begin(), threadPosts_.end(), std::back_inserter(posted_));
    threadPosts_.clear();
}

void THeadlessWidgetSet::ProcessMessages() {
    TakeThreadPosts();
    // The count is taken once, so a call posted by a running call waits for the next round: with 3
    // queued, each posting one more, 3 run and 3 remain. A nested ProcessMessages may empty the
    // queue early, hence the second test.
    for (size_t pending = posted_.size(); pending > 0 && !posted_.empty(); --pending) {
        std::function<void()> call = std::move(posted_.front());
        posted_.pop_front();
        Deliver(call);
    }
}

void THeadlessWidgetSet::Run(const std::function<bool()>& done) {
    if (realClock_) return RunOnRealClock(done);
    const uint64_t limit = now_ + runLimit_;
    while (!done()) {
        TakeThreadPosts();
        if (!posted_.empty()) {
            ProcessMessages();
            continue;
        }
        std::optional<size_t> next = NextDue(limit);
        if (!next) return;
        FireDue(*next);
    }
}

// The virtual clock moves on by whole milliseconds of real time, so that the fraction
// left over counts towards the next round.
void THeadlessWidgetSet::RunOnRealClock(const std::function<bool()>& done) {
    using Clock = std::chrono::steady_clock;
    using std::chrono::milliseconds;
    Clock::time_point last = Clock::now();
    while (!done()) {
        ProcessMessages();
        if (done()) return;
        if (posted_.empty()) {
            std::unique_lock lock(threadPostsLock_);
            auto posted = [this] { return !threadPosts_.empty(); };
            // An overdue timer gives a wait of zero instead of an unsigned wraparound; one due at
            // 1500 when now_ is 1200 wakes the loop 300 ms after last.
            if (std::optional<size_t> next = NextDue(std::numeric_limits<uint64_t>::max()))
                threadPosted_.wait_until(
                    lock, last + milliseconds(std::max(timers_[*next].Due, now_) - now_), posted);
            else
                threadPosted_.wait(lock, posted);
        }
        const auto elapsed = std::chrono::duration_cast<milliseconds>(Clock::now() - last).count();
        last += milliseconds(elapsed);
        AdvanceTime(static_cast<uint64_t>(elapsed));
    }
}

}  // namespace vcl
