/*
 * Runs a slot at intervals by means of a Qt timer that is created when first needed. Both setters
 * end in restart(), which stops the clock or starts its wait again, and each timeout goes through
 * tick().
 */
#include "host/ui/timer.h"

#include "host/core/class_info.h"
#include "host/ui/form.h"

#include <QTimer>

namespace ui {

const host::ClassInfo& Timer::info()
{
    static const auto info = host::describe<Timer, Object>("timer")
                                 .property("interval", &Timer::interval, &Timer::set_interval)
                                 .property("enabled", &Timer::enabled, &Timer::set_enabled)
                                 .method("timer", &Timer::tick);
    return info;
}

Timer::Timer() = default;
// Defined here because the header merely declares QTimer, and deleting the clock needs the whole
// type.
Timer::~Timer() = default;

void Timer::set_interval(int milliseconds)
{
    // A negative interval becomes 0, which restart() takes as off.
    interval_ = std::max(milliseconds, 0);
    restart();
}

void Timer::set_enabled(bool enabled)
{
    enabled_ = enabled;
    restart();
}

void Timer::tick()
{
    const host::Running running(*this, "timer");
    const auto* form = static_cast<const Form*>(holding_form());
    // A timer without a form still fires.
    if (on_timer && !(form && form->is_released()))
        on_timer();
}

void Timer::restart()
{
    if (!enabled_ || interval_ == 0) {
        if (clock_)
            clock_->stop();
        return;
    }
    if (!clock_) {
        clock_ = std::make_unique<QTimer>();
        clock_->setTimerType(Qt::PreciseTimer);
        clock_->callOnTimeout([this] { host::run_guarded([this] { tick(); }); });
    }
    clock_->start(interval_);
}

} // namespace ui
