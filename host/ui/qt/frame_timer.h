#pragma once

#include <QDeadlineTimer>
#include <QTimer>

#include <functional>

namespace ui {

/// Runs a piece of work from the event loop, at most once a frame however often it is asked for.
class FrameTimer {
public:
    explicit FrameTimer(std::function<void()> work);
    ~FrameTimer();

    void request();
    /// Does requested work without waiting for the frame.
    void hurry();
    static void hurry_all();

private:
    void run();

    std::function<void()> work_;
    QTimer timer_;
    QDeadlineTimer next_frame_;
};

} // namespace ui
