// The waits of a recorded session. A replay runs on a virtual clock that moves only
// at `wait`, and fires the timers that fall due on the way; the recording keeps the
// same timers on a clock of its own, so that each wait it writes fires in the replay
// the timers that fired in the session, and no others.
#pragma once

#include <cstdint>
#include <map>

namespace vcl {
class TTimer;
}

namespace vcl::script {

class TRecordClock {
public:
    // A timer was changed (armed, disarmed) now; an active one is due an interval on.
    void TimerChanged(const TTimer& timer, bool active, uint64_t interval);
    void TimerRemoved(const TTimer& timer);
    // The timer fell due in the session: the replay's clock reaches its due time, and
    // it is due again an interval on.
    void TimerFiring(const TTimer& timer, uint64_t interval);

    // The wait for the replay to write before input that came `elapsed` real
    // milliseconds after the last one: the elapsed time in steps of 10 ms, yet at
    // least up to the last timer that fired since and short of the next one due.
    // Zero while no timer is armed and none fired. Moves the clock on by it.
    uint64_t WaitBefore(uint64_t elapsed);

private:
    uint64_t now_ = 0;       // the replay's clock, timers' handlers included
    uint64_t written_ = 0;   // where the waits written so far take the replay's clock
    uint64_t required_ = 0;  // how far the timers that fired need it
    std::map<const TTimer*, uint64_t> due_;
};

}  // namespace vcl::script
