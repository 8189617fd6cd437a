/*
 * Allocates zeroed pixel memory of a checked size and hands it to a QImage that frees it. Copying
 * goes through the same creation, so the size limits hold there too.
 */
#include "platform/gdi/internal/surface.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace gdi {
namespace {

constexpr int longest_side = 32'767;
constexpr std::size_t most_bytes = 1 << 30;

std::size_t pixel_count(Size size)
{
    return static_cast<std::size_t>(size.width) * size.height;
}

} // namespace

bool Surface::is_allowed(Size size)
{
    // The sides are checked before they are multiplied, as a negative one would turn into a huge
    // unsigned count. 16384 by 16384 is exactly the most bytes; 32767 by 32767 passes the side
    // limit but not this one.
    return std::min(size.width, size.height) >= 1 && std::max(size.width, size.height) <= longest_side
           && pixel_count(size) * sizeof(Argb) <= most_bytes;
}

std::unique_ptr<Surface> Surface::create(Size size)
{
    // Zeroed pages come from the system untouched, so a bitmap costs memory only once it is drawn on.
    auto* pixels = is_allowed(size) ? static_cast<uchar*>(std::calloc(pixel_count(size), sizeof(Argb))) : nullptr;
    if (!pixels)
        return nullptr;
    // From here the image owns the memory and calls std::free with `pixels` when its data is
    // released.
    QImage image(pixels, size.width, size.height, QImage::Format_ARGB32_Premultiplied, std::free, pixels);
    return std::unique_ptr<Surface>(new Surface(std::move(image)));
}

std::unique_ptr<Surface> Surface::copy(Size size) const
{
    auto copied = create(size);
    if (!copied)
        return nullptr;
    // Rows are copied one by one because the two widths, and so the row lengths, may differ. What
    // lies outside the old image stays transparent.
    const std::size_t row_bytes = std::min(size.width, image_.width()) * sizeof(Argb);
    for (int row = 0; row < std::min(size.height, image_.height()); ++row)
        std::memcpy(copied->image_.scanLine(row), image_.constScanLine(row), row_bytes);
    return copied;
}

} // namespace gdi
