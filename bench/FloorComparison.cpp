// Running the benchmarks quietly and printing the ratio table.
#include "bench/FloorComparison.h"

#include <cstdio>
#include <map>

namespace skyvarna::bench {

namespace {

// Keeps the median of every benchmark and prints nothing per run, so that the ratio
// table is the whole output.
class MedianCollector : public benchmark::BenchmarkReporter
{
public:
    bool ReportContext(const Context&) override { return true; }
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                std::fprintf(stderr, "%s: %s\n", run.benchmark_name().c_str(),
                             run.error_message.c_str());
                failed = true;
            } else if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                // Times are in nanoseconds: every benchmark is registered with that unit.
                medians[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
    }

    std::map<std::string, double> medians;
    bool failed = false;
};

std::string formatTime(double nanoseconds)
{
    char text[32];
    if (nanoseconds >= 1e6)
        std::snprintf(text, sizeof text, "%.2f ms", nanoseconds / 1e6);
    else if (nanoseconds >= 1e3)
        std::snprintf(text, sizeof text, "%.2f us", nanoseconds / 1e3);
    else
        std::snprintf(text, sizeof text, "%.0f ns", nanoseconds);
    return text;
}

} // namespace

void FloorComparison::add(const std::string& label, std::optional<double> maxRatio,
                          BenchmarkBody measured, BenchmarkBody floor,
                          const std::string& floorLabel)
{
    const std::string measuredName = label;
    const std::string floorName = label + " [floor]";
    benchmark::RegisterBenchmark(measuredName.c_str(), std::move(measured))
        ->Unit(benchmark::kNanosecond);
    benchmark::RegisterBenchmark(floorName.c_str(), std::move(floor))->Unit(benchmark::kNanosecond);
    rows_.push_back({label, floorLabel, maxRatio, measuredName, floorName});
}

int FloorComparison::run(int argc, char** argv)
{
    std::vector<char*> args{argv[0]};
    std::string defaults[] = {"--benchmark_repetitions=12", "--benchmark_min_time=0.02",
                              "--benchmark_enable_random_interleaving=true",
                              "--benchmark_report_aggregates_only=true"};
    for (std::string& flag : defaults)
        args.push_back(flag.data());
    args.insert(args.end(), argv + 1, argv + argc);
    int count = static_cast<int>(args.size());
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 2;

    MedianCollector collector;
    benchmark::RunSpecifiedBenchmarks(&collector);
    benchmark::Shutdown();

    // The same columns as bench/startup.sh prints.
    std::printf("%-36s %-40s %11s %11s %7s %7s\n", "case (medians)", "floor", "measured", "floor",
                "ratio", "goal");
    for (const Row& row : rows_) {
        const auto measured = collector.medians.find(row.measured);
        const auto floor = collector.medians.find(row.floor);
        if (measured == collector.medians.end() || floor == collector.medians.end())
            continue; // filtered out on the command line, or failed
        const double ratio = measured->second / floor->second;
        std::printf("%-36s %-40s %11s %11s %6.2fx", row.label.c_str(), row.floorLabel.c_str(),
                    formatTime(measured->second).c_str(), formatTime(floor->second).c_str(), ratio);
        if (row.maxRatio)
            std::printf(" %6.2fx %s\n", *row.maxRatio, ratio <= *row.maxRatio ? "ok" : "MISSED");
        else
            std::printf(" %7s info\n", "-");
    }
    return collector.failed ? 1 : 0;
}

} // namespace skyvarna::bench
