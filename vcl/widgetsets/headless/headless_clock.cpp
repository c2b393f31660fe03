// The virtual clock and the timers it fires.
#include <algorithm>
#include <limits>

#include "headless.h"
#include "vcl/extctrls.h"

namespace vcl {

void THeadlessWidgetSet::TimerChanged(TTimer* timer) {
    Arm(timer);
}

void THeadlessWidgetSet::TimerRemoved(TTimer* timer) {
    Disarm(timer);
}

// A change to a timer starts its interval again from now.
void THeadlessWidgetSet::Arm(TTimer* timer) {
    Disarm(timer);
    if (timer->Active()) timers_.push_back({timer, now_ + timer->Interval(), ++armSerial_});
}

void THeadlessWidgetSet::Disarm(const TTimer* timer) {
    std::erase_if(timers_, [timer](const TArmedTimer& armed) { return armed.Timer == timer; });
}

std::optional<size_t> THeadlessWidgetSet::NextDue(uint64_t until) const {
    std::optional<size_t> next;
    for (size_t i = 0; i < timers_.size(); ++i) {
        const TArmedTimer& armed = timers_[i];
        if (armed.Due > until) continue;
        if (!next || armed.Due < timers_[*next].Due ||
            (armed.Due == timers_[*next].Due && armed.Order < timers_[*next].Order))
            next = i;
    }
    return next;
}

void THeadlessWidgetSet::FireDue(size_t index) {
    TArmedTimer& armed = timers_[index];
    now_ = armed.Due;
    TTimer* timer = armed.Timer;
    // Armed again before its handler runs, which may disarm, change or free it.
    armed.Due = now_ + timer->Interval();
    armed.Order = ++armSerial_;
    Deliver([timer] { timer->Fire(); });
}

void THeadlessWidgetSet::AdvanceTime(uint64_t ms) {
    const uint64_t until = ms > std::numeric_limits<uint64_t>::max() - now_
                               ? std::numeric_limits<uint64_t>::max()
                               : now_ + ms;
    while (std::optional<size_t> next = NextDue(until)) {
        FireDue(*next);
        ProcessMessages();
    }
    now_ = until;
}

}  // namespace vcl
