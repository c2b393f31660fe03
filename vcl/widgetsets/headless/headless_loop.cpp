// The message loop: posted calls, and the main loop that runs them and the timers.
#include "headless.h"

namespace vcl {

void THeadlessWidgetSet::Post(std::function<void()> call) {
    posted_.push_back(std::move(call));
}

void THeadlessWidgetSet::ProcessMessages() {
    for (size_t pending = posted_.size(); pending > 0 && !posted_.empty(); --pending) {
        std::function<void()> call = std::move(posted_.front());
        posted_.pop_front();
        Deliver(call);
    }
}

void THeadlessWidgetSet::Run(const std::function<bool()>& done) {
    const uint64_t limit = now_ + runLimit_;
    while (!done()) {
        if (!posted_.empty()) {
            ProcessMessages();
            continue;
        }
        std::optional<size_t> next = NextDue(limit);
        if (!next) return;
        FireDue(*next);
    }
}

}  // namespace vcl
