/*
 * Holds the table of image codecs and hands out views of it. The encoders are the front part of
 * the same table and bmp_codec is its first row, so the order of the rows matters to both.
 */
#include "platform/gdi/codecs.h"

#include "nxl/constants/gdiplus_enumerations.h"

namespace gdi {
namespace {

/// The codecs' CLSIDs differ in their first byte only, and so do the formats' GUIDs.
constexpr platform::Guid clsid(std::uint8_t first)
{
    return {first, 0xF4, 0x7C, 0x55, 0x04, 0x1A, 0xD3, 0x11, 0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E};
}

constexpr platform::Guid format_id(std::uint8_t first)
{
    return {first, 0x3C, 0x6B, 0xB9, 0x28, 0x07, 0xD3, 0x11, 0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E};
}

constexpr int reads = GDIPLUS_ImageCodecFlags_ImageCodecFlagsDecoder
                      | GDIPLUS_ImageCodecFlags_ImageCodecFlagsSupportBitmap
                      | GDIPLUS_ImageCodecFlags_ImageCodecFlagsBuiltin;
constexpr int reads_and_writes = reads | GDIPLUS_ImageCodecFlags_ImageCodecFlagsEncoder;

/// Those that write come first.
constexpr Codec codecs[] = {
    {clsid(0x00), format_id(0xAB), "Built-in BMP Codec", "", "BMP", "*.BMP;*.DIB", "image/bmp", reads_and_writes, 1},
    {clsid(0x01), format_id(0xAE), "Built-in JPEG Codec", "", "JPEG", "*.JPG;*.JPEG", "image/jpeg", reads_and_writes,
     1},
    {clsid(0x06), format_id(0xAF), "Built-in PNG Codec", "", "PNG", "*.PNG", "image/png", reads_and_writes, 1},
    {clsid(0x02), format_id(0xB0), "Built-in GIF Codec", "", "GIF", "*.GIF", "image/gif", reads, 1},
};
// Must equal the number of leading rows marked reads_and_writes: BMP, JPEG and PNG. GIF, which is
// read only, comes after them.
constexpr std::size_t encoder_count = 3;

} // namespace

std::span<const Codec> decoders()
{
    return codecs;
}

std::span<const Codec> encoders()
{
    return decoders().first(encoder_count);
}

const Codec& bmp_codec()
{
    return codecs[0];
}

int information_size(std::span<const Codec> listed)
{
    constexpr std::size_t record_size = 76;
    std::size_t size = 0;
    for (const Codec& codec : listed) {
        size += record_size;
        // An empty text takes no bytes, not even for a terminator; another takes two per character
        // and two for the terminator. The BMP row comes to 76 + 38 + 0 + 8 + 24 + 20 = 166.
        for (const auto text : {codec.name, codec.library, codec.description, codec.extensions, codec.mime_type})
            size += text.empty() ? 0 : (text.size() + 1) * sizeof(char16_t);
    }
    return static_cast<int>(size);
}

} // namespace gdi
