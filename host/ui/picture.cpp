/*
 * Decodes pictures from a path or from bytes in memory into an image that does not change
 * afterwards, so that copies can share it. Both routes end in of(), which keeps no pointer to a
 * null image; the other methods therefore need to test only the pointer.
 */
#include "host/ui/picture.h"

#include "host/core/colour.h"
#include "host/core/files.h"
#include "platform/system/paths.h"

#include <QFile>
#include <QImage>

namespace ui {

Picture Picture::from_file(std::string_view path)
{
    if (!host::file_exists(path))
        return {};
    return of(QImage(QFile::decodeName(platform::native_path(path).c_str())));
}

Picture Picture::from_contents(std::string_view file_contents)
{
    return of(QImage::fromData(QByteArrayView(file_contents.data(), std::ssize(file_contents))));
}

Picture Picture::of(QImage image)
{
    Picture picture;
    if (!image.isNull())
        picture.image_ = std::make_shared<const QImage>(std::move(image));
    return picture;
}

int Picture::width() const
{
    return image_ ? image_->width() : 0;
}

int Picture::height() const
{
    return image_ ? image_->height() : 0;
}

int Picture::colour_at(int x, int y) const
{
    if (!image_ || !image_->valid(x, y))
        return -1;
    const QRgb pixel = image_->pixel(x, y);
    // The alpha channel is dropped, so a transparent pixel answers with its stored colour.
    return host::rgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

} // namespace ui
