#include "host/ui/qt/frame_timer.h"

#include "host/ui/qt/event_loop.h"

#include <vector>

namespace ui {

namespace {

constexpr std::chrono::milliseconds frame{16};
/// While a long job reports its progress, painting takes its time from the job, and nobody reads that fast.
constexpr std::chrono::milliseconds busy_frame{40};

std::vector<FrameTimer*> frame_timers;

} // namespace

FrameTimer::FrameTimer(std::function<void()> work) : work_(std::move(work))
{
    timer_.setSingleShot(true);
    timer_.callOnTimeout([this] { run(); });
    frame_timers.push_back(this);
}

FrameTimer::~FrameTimer()
{
    std::erase(frame_timers, this);
}

void FrameTimer::request()
{
    if (!timer_.isActive())
        timer_.start(static_cast<int>(next_frame_.remainingTime()));
}

void FrameTimer::hurry()
{
    if (timer_.isActive())
        run();
}

void FrameTimer::hurry_all()
{
    for (FrameTimer* timer : frame_timers)
        timer->hurry();
}

void FrameTimer::run()
{
    timer_.stop();
    next_frame_.setRemainingTime(EventLoop::the().is_pumping() ? busy_frame : frame, Qt::PreciseTimer);
    work_();
}

} // namespace ui
