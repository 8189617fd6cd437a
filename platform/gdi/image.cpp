/*
 * Keeps bitmaps behind handles and writes them to files. A bitmap is a shared surface of
 * premultiplied pixels together with its resolution, and each call finds it again by its handle.
 * Saving settles the quality and the encoder first, then writes to a replacement file, BMP through
 * a writer of its own and other formats through Qt, and only the commit at the end lets the new
 * file take the old one's place.
 */
#include "platform/gdi/image.h"

#include "platform/gdi/internal/bmp.h"
#include "platform/gdi/internal/kinds.h"
#include "platform/gdi/internal/record.h"
#include "platform/gdi/internal/surface.h"

#include <QBuffer>

#include <algorithm>

namespace gdi {
namespace {

constexpr Rule<ImageSetting> rules[] = {
    {ImageSetting::horizontal_resolution, screen_resolution, any_factor},
    {ImageSetting::vertical_resolution, screen_resolution, any_factor},
};

/// An encoder-parameter block is a 32-bit count and so many of these.
struct EncoderParameter {
    platform::Guid name;
    std::uint32_t value_count;
    std::uint32_t value_type;
    platform::Address values;
};

// Qt takes -1 as a request for the format's own default, and no quality accepted from a block can
// be mistaken for it.
constexpr int default_quality = -1;

/// From 0 to 100, or the default; nothing for a block that cannot be read.
std::optional<int> quality_in(platform::Address block)
{
    static const auto quality_name = platform::parse_guid("{1D5BE4B5-FA4A-452D-9CDD-5DB35105E7EB}");
    if (block == 0)
        return default_quality;
    const auto count = read_record<std::uint32_t>(block);
    // The whole block is read at once, which is why the records in the loop are used without a
    // check. A count of 0 gives just its own four bytes, so the loop never runs and the default
    // stands.
    const auto bytes = platform::read_memory(block, sizeof *count + count.value_or(0) * sizeof(EncoderParameter));
    if (!bytes)
        return std::nullopt;
    for (std::size_t offset = sizeof *count; offset < bytes->size(); offset += sizeof(EncoderParameter)) {
        const auto parameter = read_record<EncoderParameter>(block + static_cast<int>(offset));
        if (parameter->name != quality_name)
            continue;
        const auto quality = read_record<std::int32_t>(parameter->values);
        // An empty optional compares as less than any number, so an unreadable value is refused
        // just as -1 or 101 is.
        return quality >= 0 && quality <= 100 ? quality : std::nullopt;
    }
    return default_quality;
}

QSize dots_per_metre(const Image& image)
{
    const auto convert = [&](ImageSetting resolution) {
        // 96 dots per inch are 96 / 0.0254 = 3779.5, rounded to 3780. The limits keep the result
        // above 0 and within an int.
        return qRound(std::clamp(image.settings[resolution] / 0.0254, 1.0, 1e9));
    };
    return {convert(ImageSetting::horizontal_resolution), convert(ImageSetting::vertical_resolution)};
}

/// False when the encoder fails; a failed write shows at the commit.
bool write_encoded(platform::FileReplacement& file, const Image& image, const Codec& codec, int quality)
{
    // A second image over the same pixels, so that giving it a resolution copies nothing.
    QImage& own = image.surface->image();
    QImage pixels(own.bits(), own.width(), own.height(), own.format());
    pixels.setDotsPerMeterX(dots_per_metre(image).width());
    pixels.setDotsPerMeterY(dots_per_metre(image).height());
    QBuffer encoded;
    if (!pixels.save(&encoded, std::string(codec.description).c_str(), quality))
        return false;
    file.write(std::string_view(encoded.data().constData(), encoded.size()));
    return true;
}

} // namespace

Result<Handle> create_bitmap(Size size)
{
    auto surface = Surface::create(size);
    if (!surface)
        return {Surface::is_allowed(size) ? GDIPLUS_Status_OutOfMemory : GDIPLUS_Status_ParameterError};
    return {.value = add_handle(Image{Settings<ImageSetting>(rules), std::move(surface)})};
}

Result<double> get(Handle image, ImageSetting setting)
{
    return get_setting<Image>(image, setting);
}

Status set(Handle image, ImageSetting setting, double value)
{
    return set_setting<Image>(image, setting, value);
}

Result<Argb> pixel(Handle image_handle, int x, int y)
{
    const auto* image = find_handle<Image>(image_handle);
    if (!image || !image->surface->image().valid(x, y))
        return {GDIPLUS_Status_ParameterError};
    // The surface stores half-transparent red as 0x80800000; the caller gets 0x80FF0000.
    return {.value = qUnpremultiply(image->surface->image().pixel(x, y))};
}

Status save_image(Handle image_handle, std::string_view path, const platform::Guid& encoder,
                  platform::Address parameters)
{
    const auto* image = find_handle<Image>(image_handle);
    const auto quality = quality_in(parameters);
    if (!image || !quality)
        return GDIPLUS_Status_ParameterError;
    const auto codec = std::ranges::find(encoders(), encoder, &Codec::clsid);
    if (codec == encoders().end())
        return GDIPLUS_Status_UnknownImageFormat;

    platform::FileReplacement file(path);
    // Compared by address, so bmp_codec() has to refer to the element of encoders() itself and not
    // to a copy.
    if (&*codec == &bmp_codec())
        write_bmp(file, image->surface->image(), dots_per_metre(*image));
    else if (!write_encoded(file, *image, *codec, *quality))
        return GDIPLUS_Status_GenericError;
    return file.commit() ? GDIPLUS_Status_OK : GDIPLUS_Status_Win32Error;
}

} // namespace gdi
