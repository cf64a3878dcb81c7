#pragma once

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace avrpilot::bench {

// Prints the table as the console reporter does and keeps every benchmark's real time by name,
// so that ratios of two of them can follow the table. With repetitions the median stands for
// the runs; the other aggregates are spreads, no times.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const bool aggregate = run.run_type == Run::RT_Aggregate;
            if (aggregate && run.aggregate_name != "median") continue;
            seconds_[run.run_name.function_name] = run.GetAdjustedRealTime();
        }
        ConsoleReporter::ReportRuns(runs);
    }

    // Prints "label  a/b" when both ran; nothing otherwise.
    void PrintRatio(const char* label, const std::string& a, const std::string& b) const {
        const auto x = seconds_.find(a);
        const auto y = seconds_.find(b);
        if (x == seconds_.end() || y == seconds_.end() || y->second <= 0) return;
        std::printf("%-60s %6.2f\n", label, x->second / y->second);
    }

private:
    std::map<std::string, double> seconds_;
};

}  // namespace avrpilot::bench
