#pragma once
// Shared by the benchmark programs: the machine is shared, so summaries take the best run of
// several repetitions, the one least disturbed.
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

// Keeps the best real time per iteration of each benchmark function over its repetitions, in the
// benchmark's own time unit, and the best processor time (on a busy machine the real time counts
// the time the benchmark waited for a processor).
class BestRunReporter : public benchmark::ConsoleReporter {
  public:
    std::map<std::string, double> ms, cpuMs;
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& r : runs) {
            if (r.run_type != Run::RT_Iteration) continue;
            const std::string name = r.run_name.function_name;
            const double t = r.GetAdjustedRealTime(), c = r.GetAdjustedCPUTime();
            if (!ms.count(name) || t < ms[name]) ms[name] = t;
            if (!cpuMs.count(name) || c < cpuMs[name]) cpuMs[name] = c;
        }
        ConsoleReporter::ReportRuns(runs);
    }
};

// Initialises the benchmark library with `repetitions` repetitions unless the command line sets them.
inline void initializeWithRepetitions(int argc, char** argv, int repetitions) {
    std::vector<char*> args(argv, argv + argc);
    std::string flag = "--benchmark_repetitions=" + std::to_string(repetitions);
    bool given = false;
    for (int i = 1; i < argc; ++i)
        given = given || std::string(argv[i]).starts_with("--benchmark_repetitions");
    if (!given) args.push_back(flag.data());
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
}
