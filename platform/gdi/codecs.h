// The image file formats.
#pragma once

#include "platform/system/guid.h"

#include <span>
#include <string_view>

namespace gdi {

struct Codec {
    platform::Guid clsid;
    platform::Guid format_id;
    std::string_view name;
    std::string_view library; ///< Empty: every codec is built in.
    std::string_view description;
    std::string_view extensions;
    std::string_view mime_type;
    int flags; ///< GDIPLUS_ImageCodecFlags_ bits.
    int version;
};

std::span<const Codec> decoders();
std::span<const Codec> encoders();

const Codec& bmp_codec();

/// The bytes that the codecs' information array takes: a record of 76 bytes each, and their names as wide texts.
int information_size(std::span<const Codec>);

} // namespace gdi
