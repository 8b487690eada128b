// Benchmarks measured beside their floors in one run, and the table of ratios that
// `make bench` prints: median time of each benchmark over the median of its floor.
#pragma once

#include <benchmark/benchmark.h>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace skyvarna::bench {

using BenchmarkBody = std::function<void(benchmark::State&)>;

class FloorComparison
{
public:
    /// Registers `measured` and its `floor` as two benchmarks; the table shows their
    /// ratio under `label` against the goal `maxRatio`, or without a goal, with
    /// `floorLabel` saying what the floor does.
    void add(const std::string& label, std::optional<double> maxRatio, BenchmarkBody measured,
             BenchmarkBody floor, const std::string& floorLabel = "its floor");

    /// Runs every benchmark (repeated, in random order, so that drift of the machine's
    /// load falls on both sides) and prints the table in the benchmarks' one format:
    /// the header line, then a row for each case (bench/run.sh joins the tables). Command-line
    /// flags of Google Benchmark override the defaults. Gives the process's exit code: 1 when a
    /// benchmark reported an error, 0 otherwise; a missed goal shows in the table.
    int run(int argc, char** argv);

private:
    struct Row
    {
        std::string label;
        std::string floorLabel;
        std::optional<double> maxRatio;
        std::string measured;
        std::string floor;
    };
    std::vector<Row> rows_;
};

} // namespace skyvarna::bench
