#include "bench/bench.h"

#include "tests/support/screen/stage_copy.h"
#include "tests/support/screen/x_screen.h"

#include <thread>

namespace {

using namespace std::chrono_literals;

/// A window is first painted from the event loop, so from then on it takes input too.
double seconds_until_painted(const tests::StageCopy& stage, const tests::XScreen& screen, const char* program,
                             size_t window_count)
{
    constexpr tests::Area within_the_window{100, 100, 1, 1};
    const auto is_bare = [&] { return screen.pixels(within_the_window) == tests::Pixels{0}; };
    bench::require(tests::eventually(is_bare), "the last window goes");

    std::unique_ptr<tests::Process> process;
    const double seconds = bench::seconds([&] {
        process = stage.start(program, stage.start_folder());
        for (; is_bare(); std::this_thread::sleep_for(200us))
            bench::require(!process->has_ended(), "the program starts");
    });
    // The window manager keeps the frame of a window that is killed while it opens.
    bench::require(tests::eventually([&] { return screen.windows().size() == window_count; }), "every window opens");
    return seconds;
}

const bench::Suite suite("startup", [](tests::StartedHost&) {
    const tests::StageCopy stage;
    const tests::XScreen screen(stage.root());
    // The machine's speed drifts, so each start is compared with its neighbour.
    std::vector<double> starts;
    std::vector<double> ratios;
    for (int round = 0; round < 61; ++round) {
        const double empty = seconds_until_painted(stage, screen, PENWICK_EMPTY_WINDOW, 1);
        starts.push_back(seconds_until_painted(stage, screen, "./penwick", 2));
        ratios.push_back(starts.back() / empty);
    }
    bench::report("the start to a usable menu", bench::median(starts) * 1e3, "ms");
    bench::report("the same, against an empty Qt main window", bench::median(ratios), "x", 1.5);
});

} // namespace
