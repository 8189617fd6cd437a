#pragma once

#include <QApplication>
#include <QDeadlineTimer>

#include <functional>
#include <memory>
#include <vector>

namespace ui {

/// Qt's application object. Handlers run events from within events, so it keeps count of how deep they go.
class EventLoop : public QApplication {
public:
    EventLoop(int& argument_count, char** arguments);
    ~EventLoop() override;

    static EventLoop& the() { return *static_cast<EventLoop*>(instance()); }

    /// A busy method may call this at every step: while calls keep finding nothing, it looks only once a millisecond.
    void run_pending();
    /// Whether the event that is being handled has interrupted a busy method.
    bool is_pumping() const { return is_pumping_; }
    /// Also ends when the host quits.
    void run_until(const std::function<bool()>& done);

    /// Hides the widget now, and deletes it once no event is being delivered. Qt's deleteLater() would delete it in a
    /// nested loop, under the feet of one of its own handlers.
    void retire(std::unique_ptr<QWidget> widget);
    void delete_retired();

    /// No retired widget is deleted while one of these lives.
    struct Hold {
        Hold() { ++the().depth_; }
        ~Hold() { --the().depth_; }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };

    /// Drops the key presses that are already on their way.
    void discard_waiting_keys();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    int depth_ = 0;
    /// How often run_pending() has looked since the last event.
    int idle_looks_ = 0;
    QDeadlineTimer next_look_;
    bool is_pumping_ = false;
    bool is_discarding_keys_ = false;
    std::vector<std::unique_ptr<QWidget>> retired_;
};

} // namespace ui
