// One monkey session in this process: the demo started afresh on the headless back end,
// its debugger window included, then driven line by line through the script runner
// with the invariants checked after each line.
#pragma once

#include <optional>

#include "monkey_invariants.h"

namespace monkey {

class TSession {
public:
    // Starts the demo as its program does. The debugger is one per process: one session
    // per process, too.
    TSession();

    // Runs one script line; the rule it broke, if any. A line the runner refuses (a
    // hidden control, an item that is not there) is part of a session, no failure.
    std::optional<String> Run(const String& line);

private:
    TInvariants invariants_;
};

}  // namespace monkey
