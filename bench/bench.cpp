// Without an argument, lists the suites. With a suite's name, runs it, and fails if a figure is over its bar.

#include "bench/bench.h"

#include "tests/support/started_host.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <map>

namespace bench {

namespace {

bool missed_a_bar = false;

auto& suites()
{
    static std::map<std::string_view, void (*)(tests::StartedHost&)> by_name;
    return by_name;
}

} // namespace

Suite::Suite(std::string_view name, void (*run)(tests::StartedHost&))
{
    suites().emplace(name, run);
}

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples.at(samples.size() / 2);
}

std::vector<double> median_seconds(const std::vector<std::function<void()>>& works, int rounds,
                                   const std::function<void()>& tidy_up)
{
    std::vector<std::vector<double>> samples(works.size());
    for (int round = 0; round < rounds; ++round) {
        for (size_t index = 0; index < works.size(); ++index) {
            samples[index].push_back(seconds(works[index]));
            if (tidy_up)
                tidy_up();
        }
    }
    std::vector<double> medians(works.size());
    std::ranges::transform(samples, medians.begin(), median);
    return medians;
}

void report(std::string_view what, double figure, std::string_view unit, std::optional<double> bar)
{
    const bool missed = bar && figure > *bar;
    missed_a_bar |= missed;
    const auto verdict = bar ? fmt::format("bar {:<6g}{}", *bar, missed ? "MISSED" : "ok") : "";
    fmt::print("  {:<70}{:>9.2f} {:<6}{}\n", what, figure, unit, verdict);
}

void require(bool condition, std::string_view what)
{
    if (!condition)
        throw std::runtime_error(fmt::format("expected that {}", what));
}

} // namespace bench

int main(int argc, char** argv)
try {
    if (argc < 2) {
        for (const auto& suite : bench::suites())
            fmt::print("{}\n", suite.first);
        return 0;
    }
    const auto suite = bench::suites().find(argv[1]);
    bench::require(suite != bench::suites().end(), "there is a suite of that name");
    const auto application = tests::start_application(tests::Screen::real);
    tests::StartedHost host;
    fmt::print("{}\n", suite->first);
    suite->second(host);
    bench::require(host.errors.empty() && host.user.boxes.empty(), "no error is reported");
    return bench::missed_a_bar ? 1 : 0;
} catch (const std::exception& failure) {
    fmt::print(stderr, "bench: {}\n", failure.what());
    return 2;
}
