/*
 * Gives widgets window handles and paints what is drawn through a handle on a child widget laid
 * over the client. A callback from window_ requests a frame, the timer runs show_drawing(), and
 * the repaint it asks for arrives in eventFilter(), which copies the pixels to the screen. The
 * list of living drawables serves the lookups in both directions.
 */
#include "host/ui/qt/drawable.h"

#include <QEvent>
#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

std::vector<Drawable*> drawables;

} // namespace

Drawable::Drawable(QWidget& client)
    : client_(client),
      window_(
          [&client] {
              return gdi::Size{client.width(), client.height()};
          },
          [this] { frame_.request(); })
{
    drawables.push_back(this);
}

Drawable::~Drawable()
{
    std::erase(drawables, this);
}

int Drawable::handle_of(const QWidget* window)
{
    // Compares top-level windows, so a drawable whose client is a child widget answers for the
    // window around it.
    const auto found = std::ranges::find(drawables, window, [](Drawable* each) { return each->client_.window(); });
    return found == drawables.end() ? 0 : (*found)->window_.handle();
}

QWidget* Drawable::window_of(int handle)
{
    const auto found = std::ranges::find(drawables, handle, [](Drawable* each) { return each->window_.handle(); });
    return found == drawables.end() ? nullptr : (*found)->client_.window();
}

bool Drawable::eventFilter(QObject*, QEvent* event)
{
    if (event->type() != QEvent::Paint)
        return false;
    // The QImage below borrows these pixels without copying them, so it must not outlive this
    // call.
    const auto [pixels, size] = window_.overlay();
    const QImage drawing(reinterpret_cast<const uchar*>(pixels), size.width, size.height,
                         QImage::Format_ARGB32_Premultiplied);
    QPainter(overlay_.get()).drawImage(0, 0, drawing);
    return true;
}

void Drawable::show_drawing()
{
    if (!overlay_) {
        overlay_ = std::make_unique<QWidget>(&client_);
        overlay_->setAttribute(Qt::WA_TransparentForMouseEvents);
        overlay_->installEventFilter(this);
    }
    overlay_->resize(window_.overlay().size.width, window_.overlay().size.height);
    overlay_->raise();
    overlay_->show();
    overlay_->update();
}

} // namespace ui
