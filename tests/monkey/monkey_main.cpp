// orvex_monkey: random sessions against the demo and its debugger window.
//
//   orvex_monkey SEEDS ACTIONS   runs ACTIONS random actions from each seed
//   orvex_monkey --replay FILE   runs a script (one from a failure report) with the checks
//
// SEEDS is a count N (the seeds 1 to N), a range A-B, a list A,B,C, or @FILE with seeds
// separated by blanks ('#' starts a comment), where SEED:N runs that seed for N actions
// instead of ACTIONS. Each failure prints its seed, the broken rule and a shrunk script
// that fails the same way; the exit code is 1 when any seed failed.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "monkey_runs.h"

namespace {

using monkey::String;

// Replays a failure that many times to shrink it; each replay starts a fresh process.
constexpr int ShrinkAttempts = 400;

[[noreturn]] void Usage(const String& problem) {
    std::cerr << "orvex_monkey: " << problem
              << "\nusage: orvex_monkey SEEDS ACTIONS | orvex_monkey --replay FILE\n";
    std::exit(2);
}

// A seed and the actions it runs for; 0 for the command line's count.
struct TSeedRun {
    uint64_t Seed = 0;
    uint64_t Actions = 0;
};

uint64_t Number(const String& text) {
    char* end = nullptr;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    if (text.empty() || *end != '\0') Usage("not a number: '" + text + "'");
    return value;
}

uint64_t ActionCount(const String& text) {
    const uint64_t actions = Number(text);
    if (actions == 0 || actions > 1'000'000) Usage("ACTIONS must be from 1 to 1000000");
    return actions;
}

std::vector<TSeedRun> SeedsFromFile(const String& file) {
    std::ifstream in(file);
    if (!in) Usage("cannot read " + file);
    std::vector<TSeedRun> seeds;
    for (String line; std::getline(in, line);) {
        line = line.substr(0, line.find('#'));
        std::istringstream words(line);
        for (String word; words >> word;) {
            const size_t colon = word.find(':');
            if (colon == String::npos)
                seeds.push_back({Number(word)});
            else
                seeds.push_back(
                    {Number(word.substr(0, colon)), ActionCount(word.substr(colon + 1))});
        }
    }
    return seeds;
}

std::vector<TSeedRun> Seeds(const String& text) {
    if (text.starts_with('@')) return SeedsFromFile(text.substr(1));
    std::vector<TSeedRun> seeds;
    if (const size_t dash = text.find('-'); dash != String::npos) {
        for (uint64_t seed = Number(text.substr(0, dash)); seed <= Number(text.substr(dash + 1));
             ++seed)
            seeds.push_back({seed});
    } else if (text.find(',') != String::npos) {
        std::istringstream items(text);
        for (String item; std::getline(items, item, ',');) seeds.push_back({Number(item)});
    } else {
        for (uint64_t seed = 1; seed <= Number(text); ++seed) seeds.push_back({seed});
    }
    return seeds;
}

void PrintScript(const std::vector<String>& lines) {
    for (const String& line : lines) std::cout << "    " << line << '\n';
}

int RunSeeds(const std::vector<TSeedRun>& seeds, uint64_t actions) {
    int failures = 0;
    uint64_t total = 0;
    for (const auto& [seed, own] : seeds) {
        const uint64_t count = own != 0 ? own : actions;
        total += count;
        const monkey::TOutcome outcome = monkey::RunSeed(seed, static_cast<int>(count));
        if (!outcome.Failed) continue;
        ++failures;
        std::cout << "seed " << seed << ": after line " << outcome.Lines.size() << " ("
                  << (outcome.Lines.empty() ? String() : outcome.Lines.back())
                  << "): " << outcome.What << '\n';
        const std::vector<String> shrunk = monkey::Shrink(outcome, ShrinkAttempts);
        std::cout << "seed " << seed << ": shrunk to " << shrunk.size() << " lines:\n";
        PrintScript(shrunk);
        std::cout.flush();
    }
    std::cout << seeds.size() << " seeds, " << total << " actions: " << failures
              << (failures == 1 ? " failure\n" : " failures\n");
    return failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

int ReplayFile(const String& file) {
    std::ifstream in(file);
    if (!in) Usage("cannot read " + file);
    std::vector<String> lines;
    for (String line; std::getline(in, line);) lines.push_back(line);
    const monkey::TOutcome outcome = monkey::Replay(lines, false);
    if (!outcome.Failed) {
        std::cout << "no rule broken in " << lines.size() << " lines\n";
        return EXIT_SUCCESS;
    }
    std::cout << "after line " << outcome.Lines.size() << ": " << outcome.What << '\n';
    return EXIT_FAILURE;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) Usage("two arguments expected");
    const String first = argv[1];
    if (first == "--replay") return ReplayFile(argv[2]);
    return RunSeeds(Seeds(first), ActionCount(argv[2]));
}
