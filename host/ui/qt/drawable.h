#pragma once

#include "host/ui/qt/frame_timer.h"
#include "platform/gdi/window.h"

#include <QWidget>

namespace ui {

/// Gives a window its handle, and shows what is drawn through that handle above the client area.
class Drawable : public QObject {
public:
    explicit Drawable(QWidget& client);
    ~Drawable() override;

    /// 0 for null, and for a window that has no handle.
    static int handle_of(const QWidget* window);
    /// Null for a dead handle.
    static QWidget* window_of(int handle);

    bool eventFilter(QObject* overlay, QEvent* event) override;

private:
    void show_drawing();

    QWidget& client_;
    gdi::Window window_;
    /// Made when something is first drawn.
    std::unique_ptr<QWidget> overlay_;
    FrameTimer frame_{[this] { show_drawing(); }};
};

} // namespace ui
