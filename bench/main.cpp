// Runs the benchmarks, then prints the ratios between peers.
//
// Peers are benchmarks named "Group/Peer" and measured in the same run. Each peer's
// time is printed as a multiple of the time of every faster peer of its group, and so
// is each counter that every peer of the group reports (heap bytes, for instance).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <unistd.h>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Colours only on a terminal, so that a saved run reads cleanly.
    RatioReporter() : ConsoleReporter(isatty(fileno(stdout)) ? OO_Defaults : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred || run.iterations == 0)
                continue;
            Record(run);
        }
    }

    void PrintRatios() const {
        std::printf("\nRatios (a slower peer's time over a faster one's; a larger counter over "
                    "a smaller one):\n");
        for (const Group& group : groups_) {
            PrintRatios(group.name, "", Measures(group, kTime));
            for (const auto& [counter, value] : group.peers.front().measures) {
                if (counter == kTime) continue;
                std::vector<Measure> measures = Measures(group, counter);
                if (measures.size() == group.peers.size())
                    PrintRatios(group.name, "  (" + counter + ")", std::move(measures));
            }
        }
    }

private:
    static constexpr const char* kTime = "";  // the measure that holds the time

    using Measure = std::pair<std::string, double>;  // a peer and one of its figures

    struct Peer {
        std::string name;
        std::map<std::string, double> measures;  // the time under kTime, then counters
    };
    struct Group {
        std::string name;
        std::vector<Peer> peers;
    };

    // The peers of `group` that have the measure, each with its figure.
    static std::vector<Measure> Measures(const Group& group, const std::string& measure) {
        std::vector<Measure> found;
        for (const Peer& peer : group.peers) {
            auto it = peer.measures.find(measure);
            if (it != peer.measures.end()) found.emplace_back(peer.name, it->second);
        }
        return found;
    }

    static void PrintRatios(const std::string& group, const std::string& label,
                            std::vector<Measure> measures) {
        std::sort(measures.begin(), measures.end(),
                  [](const Measure& a, const Measure& b) { return a.second < b.second; });
        for (size_t large = 1; large < measures.size(); ++large)
            for (size_t small = 0; small < large; ++small)
                std::printf("  %-14s %-16s %8.2fx  %s%s\n", group.c_str(),
                            measures[large].first.c_str(),
                            measures[large].second / measures[small].second,
                            measures[small].first.c_str(), label.c_str());
    }

    // Repetitions of one benchmark keep their smallest figures. A peer's name leaves
    // out the run's settings (a fixed iteration count, for one).
    void Record(const Run& run) {
        const std::string& name = run.run_name.function_name;
        const size_t slash = name.find('/');
        if (slash == std::string::npos) return;
        const std::string groupName = name.substr(0, slash);
        std::string peerName = name.substr(slash + 1);
        if (!run.run_name.args.empty()) peerName += "/" + run.run_name.args;

        auto group = std::find_if(groups_.begin(), groups_.end(),
                                  [&](const Group& g) { return g.name == groupName; });
        if (group == groups_.end()) group = groups_.insert(groups_.end(), {groupName, {}});
        auto peer = std::find_if(group->peers.begin(), group->peers.end(),
                                 [&](const Peer& p) { return p.name == peerName; });
        if (peer == group->peers.end())
            peer = group->peers.insert(group->peers.end(), {peerName, {}});

        Keep(*peer, kTime, run.cpu_accumulated_time / static_cast<double>(run.iterations));
        for (const auto& [counter, value] : run.counters)
            if (value.value > 0) Keep(*peer, counter, value.value);
    }

    static void Keep(Peer& peer, const std::string& measure, double value) {
        auto [it, added] = peer.measures.emplace(measure, value);
        if (!added) it->second = std::min(it->second, value);
    }

    std::vector<Group> groups_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
