/*
 * Runs Qt's events on behalf of host code that is busy or waiting, and puts off the deletion of
 * widgets while events are being delivered. notify() counts the nesting, retire() parks widgets,
 * and both pumping methods then call delete_retired(), which acts only at depth 0.
 */
#include "host/ui/qt/event_loop.h"

#include "host/core/errors.h"
#include "host/core/frontend.h"

#include <QAbstractEventDispatcher>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace ui {

EventLoop::EventLoop(int& argument_count, char** arguments) : QApplication(argument_count, arguments)
{
    setQuitOnLastWindowClosed(false);
}

EventLoop::~EventLoop() = default;

void EventLoop::run_pending()
{
    constexpr int patience = 16;
    // After 16 looks in a row without an event, calls return at once until the millisecond is
    // over. Any event sets the count back to 0 in notify().
    if (idle_looks_ == patience && !next_look_.hasExpired())
        return;
    idle_looks_ = std::min(idle_looks_ + 1, patience);
    next_look_.setRemainingTime(1, Qt::PreciseTimer);

    const QScopedValueRollback pumping(is_pumping_, true);
    processEvents();
    delete_retired();
}

void EventLoop::run_until(const std::function<bool()>& done)
{
    const host::Running outside(nullptr);
    const QScopedValueRollback waiting(is_pumping_, false);
    const auto is_over = [&done] { return done() || host::has_quit(); };
    // Qt delivers posted events and goes to sleep in one call, though one of them may have ended the wait.
    const QObject while_waiting;
    connect(eventDispatcher(), &QAbstractEventDispatcher::aboutToBlock, &while_waiting, [&is_over] {
        if (is_over())
            eventDispatcher()->wakeUp();
    });
    while (!is_over()) {
        processEvents(QEventLoop::WaitForMoreEvents);
        delete_retired();
    }
}

void EventLoop::retire(std::unique_ptr<QWidget> widget)
{
    widget->hide();
    // With no event in progress, the widget is deleted right here as the argument goes out of
    // scope.
    if (depth_ == 0)
        return;
    // Its parent may go first.
    if (!widget->isWindow())
        widget->setParent(nullptr);
    retired_.push_back(std::move(widget));
}

void EventLoop::discard_waiting_keys()
{
    // A zero timer fires after the window system's queued events are processed, which ends the
    // dropping.
    if (!std::exchange(is_discarding_keys_, true))
        QTimer::singleShot(0, this, [this] { is_discarding_keys_ = false; });
}

bool EventLoop::notify(QObject* receiver, QEvent* event)
{
    if (is_discarding_keys_ && event->type() == QEvent::KeyPress && receiver->isWindowType())
        return true;
    bool is_handled = true;
    idle_looks_ = 0;
    ++depth_;
    host::run_guarded([&] { is_handled = QApplication::notify(receiver, event); });
    --depth_;
    return is_handled;
}

void EventLoop::delete_retired()
{
    // The member is emptied first, so a destructor that retires another widget does not alter the
    // list being cleared.
    if (depth_ == 0 && !retired_.empty())
        std::exchange(retired_, {}).clear();
}

} // namespace ui
