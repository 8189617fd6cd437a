#include "host/ui/qt/frame_timer.h"

#include <algorithm>
#include <vector>

namespace ui {

namespace {

constexpr qint64 frame_milliseconds = 16;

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
    if (timer_.isActive())
        return;
    const qint64 passed = since_last_run_.isValid() ? since_last_run_.elapsed() : frame_milliseconds;
    timer_.start(static_cast<int>(std::max<qint64>(frame_milliseconds - passed, 0)));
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
    since_last_run_.start();
    work_();
}

} // namespace ui
