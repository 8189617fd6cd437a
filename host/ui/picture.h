#pragma once

#include <memory>
#include <string_view>

class QImage;

namespace ui {

/// The pixels of a picture file. Copies share them.
class Picture {
public:
    /// Both answer the empty picture when there is none to read.
    static Picture from_file(std::string_view path);
    static Picture from_contents(std::string_view file_contents);
    static Picture of(QImage image);

    bool empty() const { return !image_; }
    int width() const;
    int height() const;
    /// A host colour; -1 outside the picture.
    int colour_at(int x, int y) const;

    /// For the widgets; null when empty.
    const std::shared_ptr<const QImage>& image() const { return image_; }

private:
    std::shared_ptr<const QImage> image_;
};

} // namespace ui
