// The view of an image. However large the control is, only what is on the screen is ever scaled.

#include "host/ui/displays.h"
#include "host/ui/qt/view.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>

namespace ui {

namespace {

/// From this magnification on, pixels show as crisp squares.
constexpr double crisp_scale = 3;

class ImageView : public ViewOf<QWidget, Image> {
public:
    using ViewOf::ViewOf;

private:
    /// The widget is only that part of the control which a parent could show.
    QRect place() const override
    {
        constexpr QRectF largest_parent(0, 0, 1 << 14, 1 << 14);
        return (control_area() & largest_parent).toRect();
    }

    void show_properties() override
    {
        if (picture_ == shown().shown_picture().image())
            return;
        picture_ = shown().shown_picture().image();
        reductions_.clear();
    }

    void paintEvent(QPaintEvent* event) override
    {
        QPainter painter(this);
        if (shown().backstyle != BackStyle::transparent)
            painter.fillRect(event->rect(), background());
        if (!picture_)
            return;
        const QRectF whole = picture_area().translated(-pos());
        const QRectF seen = whole & QRectF(event->rect());
        if (seen.isEmpty())
            return;

        const QImage& source = reduced_for(whole.size() * devicePixelRatioF());
        if (whole.width() * devicePixelRatioF() < source.width())
            draw_reduced(painter, source, whole, seen);
        else
            draw(painter, source, whole, seen);
    }

    /// Draws twice as large and averages, which gives every stroke of small text the same weight.
    void draw_reduced(QPainter& painter, const QImage& source, const QRectF& whole, const QRectF& seen) const
    {
        const QRect area = seen.toAlignedRect();
        const QSize pixels = area.size() * devicePixelRatioF();
        QImage fine(pixels * 2, QImage::Format_ARGB32_Premultiplied);
        fine.fill(Qt::transparent);
        {
            QPainter fine_painter(&fine);
            fine_painter.setWindow(area);
            draw(fine_painter, source, whole, seen);
        }
        painter.drawImage(area, fine.scaled(pixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }

    /// Draws what is seen of a picture that is stretched over `whole`.
    static void draw(QPainter& painter, const QImage& source, const QRectF& whole, const QRectF& seen)
    {
        const QTransform to_source =
            QTransform::fromTranslate(-whole.left(), -whole.top())
            * QTransform::fromScale(source.width() / whole.width(), source.height() / whole.height());
        painter.setRenderHint(QPainter::SmoothPixmapTransform, whole.width() < source.width() * crisp_scale);
        // Smoothing reads no pixel outside the source rectangle, so a margin keeps partial repaints seamless.
        const QRectF part = to_source.mapRect(seen).adjusted(-1, -1, 1, 1) & QRectF(source.rect());
        painter.drawImage(to_source.inverted().mapRect(part), source, part);
    }

    /// In the parent's coordinates, like picture_area().
    QRectF control_area() const
    {
        const Rect bounds = shown().bounds();
        return {QPointF(bounds.left, bounds.top), QSizeF(std::max(bounds.width, 0), std::max(bounds.height, 0))};
    }

    QRectF picture_area() const
    {
        const QRectF area = control_area();
        if (shown().stretch == Stretch::stretch)
            return area;
        const QSizeF size = picture_->size();
        return {area.topLeft(),
                shown().stretch == Stretch::isometric ? size.scaled(area.size(), Qt::KeepAspectRatio) : size};
    }

    /// The picture, halved until it is less than twice the size: from there, interpolation misses no thin line.
    const QImage& reduced_for(QSizeF size)
    {
        const QImage* image = picture_.get();
        for (size_t level = 0;; ++level) {
            const QSize half = image->size() / 2;
            if (half == image->size() || half.width() < size.width() || half.height() < size.height())
                return *image;
            if (level == reductions_.size())
                reductions_.push_back(image->scaled(half, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            image = &reductions_[level];
        }
    }

    std::shared_ptr<const QImage> picture_;
    std::vector<QImage> reductions_;
};

} // namespace

View* make_image_view(Control& control)
{
    return view_if<ImageView, Image>(control);
}

} // namespace ui
