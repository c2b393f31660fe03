// Runs the benchmarks, then prints the ratios between peers.
//
// Peers are benchmarks named "Group/Peer" and measured in the same run. Each peer's
// time is printed as a multiple of the time of every faster peer of its group.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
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
            const double seconds = run.cpu_accumulated_time / static_cast<double>(run.iterations);
            Record(run.benchmark_name(), seconds);
        }
    }

    void PrintRatios() const {
        std::printf("\nRatios (a slower peer's time over a faster one's):\n");
        for (Group group : groups_) {
            std::sort(group.peers.begin(), group.peers.end(),
                      [](const auto& a, const auto& b) { return a.second < b.second; });
            for (size_t slow = 1; slow < group.peers.size(); ++slow)
                for (size_t fast = 0; fast < slow; ++fast)
                    std::printf("  %-14s %-16s %8.2fx  %s\n", group.name.c_str(),
                                group.peers[slow].first.c_str(),
                                group.peers[slow].second / group.peers[fast].second,
                                group.peers[fast].first.c_str());
        }
    }

private:
    struct Group {
        std::string name;
        std::vector<std::pair<std::string, double>> peers;
    };

    // Repetitions of one benchmark keep their fastest time.
    void Record(const std::string& name, double seconds) {
        const size_t slash = name.find('/');
        if (slash == std::string::npos) return;
        const std::string groupName = name.substr(0, slash);
        const std::string peer = name.substr(slash + 1);
        auto group = std::find_if(groups_.begin(), groups_.end(),
                                  [&](const Group& g) { return g.name == groupName; });
        if (group == groups_.end()) group = groups_.insert(groups_.end(), {groupName, {}});
        auto known = std::find_if(group->peers.begin(), group->peers.end(),
                                  [&](const auto& p) { return p.first == peer; });
        if (known == group->peers.end())
            group->peers.emplace_back(peer, seconds);
        else
            known->second = std::min(known->second, seconds);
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
