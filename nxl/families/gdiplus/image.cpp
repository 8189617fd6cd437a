// GDIPLUS_Image: cloning and saving an image.
#include "platform/gdi/image.h"
#include "nxl/families/families.h"
#include "nxl/families/gdiplus/family_state.h"
#include "nxl/hex.h"

namespace nxl {

namespace {

FamilyState images{positive_codes};

std::optional<platform::Guid> clsid_of(std::string_view hex)
{
    platform::Guid clsid{};
    if (hex.size() != 2 * clsid.size() || HEX_ToBytes(hex, std::as_writable_bytes(std::span(clsid))) < 0)
        return std::nullopt;
    return clsid;
}

/// (image, file name, the encoder's CLSID as hex byte text, the address of encoder parameters or 0)
void GDIPLUS_ImageSaveToFile(Call& call)
{
    if (!images.accept(call, "NCCN"))
        return call.answer(0);
    const auto encoder = clsid_of(call.text(3));
    if (call.text(2).empty() || !encoder)
        return images.refuse(call, images.codes.wrong_parameter);
    call.answer(images.record(gdi::save_image(call.integer(1), call.c_text(2), *encoder, call.integer(4))));
}

constexpr Entry functions[] = {
    {"GDIPLUS_ImageLastErrorCode_Get", "", last_error<images>},
    {"GDIPLUS_ImageStatus_Get", "", last_status<images>},
    {"GDIPLUS_ImageClone", "N", clone_object<images, gdi::Kind::image>},
    {"GDIPLUS_ImageSaveToFile", "NCCN", GDIPLUS_ImageSaveToFile},
    {"GDIPLUS_ImageLoadFromStream", "", constant<0>},
    {"GDIPLUS_ImageThumbnail", "", constant<0>},
    {"GDIPLUS_ImageSaveToStream", "", constant<0>},
    {"GDIPLUS_ImageSaveAdd", "", constant<0>},
    {"GDIPLUS_ImageSaveAddImage", "", constant<0>},
    {"GDIPLUS_ImageSetAbortMethod", "", constant<0>},
    {"GDIPLUS_ImageConvertToEMFPlusMETA", "", constant<0>},
    {"GDIPLUS_ImageConvertToEMFPlusFile", "", constant<0>},
    {"GDIPLUS_ImageConvertToEMFPlusStream", "", constant<0>},
};

} // namespace

Family image_family()
{
    return publish<functions>();
}

} // namespace nxl
