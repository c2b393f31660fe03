/*
 * Timer events push now_ and required_ ahead of written_, and WaitBefore turns the gap and the
 * elapsed time into one wait, after which all three are equal again.
 */
#include "script_record_clock.h"

#include <algorithm>
#include <limits>

namespace vcl::script {

namespace {

constexpr uint64_t Step = 10;

}  // namespace

void TRecordClock::TimerChanged(const TTimer& timer, bool active, uint64_t interval) {
    due_.erase(&timer);
    if (active) due_[&timer] = now_ + interval;
}

void TRecordClock::TimerRemoved(const TTimer& timer) {
    due_.erase(&timer);
}

void TRecordClock::TimerFiring(const TTimer& timer, uint64_t interval) {
    const auto armed = due_.find(&timer);
    if (armed == due_.end()) return;
    // A due time that already lies behind the clock does not turn it back.
    now_ = std::max(now_, armed->second);
    required_ = std::max(required_, now_);
    armed->second = now_ + interval;
}

uint64_t TRecordClock::WaitBefore(uint64_t elapsed) {
    uint64_t soonest = std::numeric_limits<uint64_t>::max();
    for (const auto& [timer, due] : due_) soonest = std::min(soonest, due);
    const bool timed = required_ > written_ || soonest != std::numeric_limits<uint64_t>::max();
    uint64_t until = written_;
    if (timed) {
        // Rounds to the nearest step: 14 ms become 10, 15 ms become 20.
        until = written_ + (elapsed + Step / 2) / Step * Step;
        // With written_ at 100 and a timer due at 130, an elapsed 47 gives 150, cut here to 129: a
        // wait of 29.
        if (soonest > written_) until = std::min(until, soonest - 1);
        // Applied last, so reaching the timers that fired outranks the cut above. As required_ is
        // never below written_, the subtraction below cannot wrap around.
        until = std::max(until, required_);
    }
    const uint64_t wait = until - written_;
    written_ = required_ = now_ = until;
    return wait;
}

}  // namespace vcl::script
