// Monkey sessions in child processes, so that each starts a fresh demo (its debugger
// is one per process) and a crash ends only the child; and the shrinking of a failing
// session to a short script that fails the same way.
#pragma once

#include <cstdint>
#include <vector>

#include "vcl/system.h"

namespace monkey {

using vcl::String;

struct TOutcome {
    bool Failed = false;
    String What;                // the broken rule, or how the child ended
    std::vector<String> Lines;  // the lines run, the failing one last
};

// Generates and runs `actions` lines from the seed.
TOutcome RunSeed(uint64_t seed, int actions);
// Runs the lines as they are. A quiet run hides the child's own reports (a sanitizer's).
TOutcome Replay(const std::vector<String>& lines, bool quiet);

// The shortest script found, within `attempts` replays, that still fails as `failed`
// did.
std::vector<String> Shrink(const TOutcome& failed, int attempts);

}  // namespace monkey
