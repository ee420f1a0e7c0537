/*
 * Runs pairs of jobs under Google Benchmark and prints how their times compare. RunComparisons
 * first lets the library take its flags from the command line, then registers two benchmarks for
 * each comparison, named with the endings "/ours" and "/yardstick". FastestRuns gathers the times
 * under those names while the benchmarks run, and PrintRatios looks them up again, so the endings
 * must agree in both places.
 */
#include "bench/ratios.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <map>

namespace bench {
namespace {

/// Keeps the fastest repetition of each benchmark, in milliseconds.
class FastestRuns : public benchmark::BenchmarkReporter {
public:
    // False would stop the library from running the benchmarks.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            // With repetitions the library also reports aggregates such as the mean and the
            // median, which are not runs.
            if (run.run_type != Run::RT_Iteration)
                continue;
            const double time = run.GetAdjustedRealTime();
            // `try_emplace` leaves an earlier time alone. `function_name` lacks the suffixes that
            // the library adds for options such as repetitions, so it equals the registered name.
            double& fastest = times.try_emplace(run.run_name.function_name, time).first->second;
            fastest = std::min(fastest, time);
        }
    }

    std::map<std::string, double> times;
};

void Register(const std::string& name, const std::function<void()>& job, int repetitions)
{
    // Holds `job` by reference, so the list of comparisons must outlive the run.
    const auto loop = [&job](benchmark::State& state) {
        while (state.KeepRunning())
            job();
    };
    benchmark::RegisterBenchmark(name.c_str(), loop)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime()
        ->MinTime(0.05)
        ->Repetitions(repetitions);
}

void PrintRatios(const std::string& title, const std::vector<Comparison>& comparisons,
                 const std::map<std::string, double>& times, bool withMean)
{
    std::printf("\n%-60s %12s %12s %7s\n", title.c_str(), "ours (ms)", "theirs (ms)", "ratio");
    double logSum = 0.0;
    int count = 0;
    for (const Comparison& comparison : comparisons) {
        const auto ours = times.find(comparison.name + "/ours");
        const auto yardstick = times.find(comparison.name + "/yardstick");
        // A filter on the command line may have left out one side or both.
        if (ours == times.end() || yardstick == times.end())
            continue;
        const double ratio = ours->second / yardstick->second;
        std::printf("  %-58s %12.3f %12.3f %7.2f\n", comparison.name.c_str(), ours->second, yardstick->second, ratio);
        // Summing logarithms gives the geometric mean, in which 0.5 and 2 cancel out to 1; their
        // plain average would be 1.25.
        logSum += std::log(ratio);
        ++count;
    }
    if (withMean && count > 0)
        std::printf("  %-84s %7.2f\n", "geometric mean", std::exp(logSum / count));
}

} // namespace

int RunComparisons(int argc, char** argv, const std::string& title, const std::vector<Comparison>& comparisons,
                   const Options& options)
{
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    // Placed ahead of the caller's arguments, so that the same flag given on the command line is
    // read later and wins.
    arguments.insert(arguments.begin() + 1, interleave.data());
    int count = static_cast<int>(arguments.size());
    // Removes the flags that it knows and lowers `count`; what remains besides the program's name
    // is unrecognised.
    benchmark::Initialize(&count, arguments.data());
    if (benchmark::ReportUnrecognizedArguments(count, arguments.data()))
        return 2;

    for (const Comparison& comparison : comparisons) {
        Register(comparison.name + "/ours", comparison.ours, options.repetitions);
        Register(comparison.name + "/yardstick", comparison.yardstick, options.repetitions);
    }
    FastestRuns fastest;
    benchmark::RunSpecifiedBenchmarks(&fastest);
    benchmark::Shutdown();
    PrintRatios(title, comparisons, fastest.times, options.printsGeometricMean);
    return 0;
}

} // namespace bench
