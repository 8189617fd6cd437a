#pragma once

#include "host/core/object.h"

#include <functional>

class QTimer;

namespace ui {

/// Fires from the event loop while it is enabled and has an interval, until its form is released. A change of either
/// property starts the wait anew.
class Timer : public host::Object {
    PUBLISHED_CLASS
public:
    Timer();
    ~Timer() override;

    /// In milliseconds.
    int interval() const { return interval_; }
    void set_interval(int milliseconds);
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled);

    /// Runs the slot, as the event loop does.
    void tick();
    std::function<void()> on_timer;

private:
    void restart();

    int interval_ = 0;
    bool enabled_ = true;
    std::unique_ptr<QTimer> clock_;
};

} // namespace ui
