// A benchmark compares two things within one run, and prints the figure beside the bar that it must stay under.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

namespace tests {
class StartedHost;
}

namespace bench {

/// One of these at namespace scope adds a suite. Each suite runs in a process of its own, on a started host.
struct Suite {
    Suite(std::string_view name, void (*run)(tests::StartedHost&));
};

double seconds(const std::function<void()>& work);

double median(std::vector<double> samples);

/// Runs the works in turn, round after round, so that noise hits all alike; answers the median seconds of each.
/// The tidying after each work is not timed.
std::vector<double> median_seconds(const std::vector<std::function<void()>>& works, int rounds = 7,
                                   const std::function<void()>& tidy_up = {});

void report(std::string_view what, double figure, std::string_view unit, std::optional<double> bar = std::nullopt);

/// Ends the run when the work that was timed did not do its job.
void require(bool condition, std::string_view what);

} // namespace bench
