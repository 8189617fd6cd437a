// GDIPLUS_PixelFormat_: the fields of a pixel format. Any 32-bit value is taken as a format.
#include "nxl/constants/pixel_formats.h"
#include "nxl/families/families.h"
#include "nxl/families/gdiplus/family_state.h"

namespace nxl {

namespace {

FamilyState formats{positive_codes};

void GDIPLUS_PixelFormat_PixelFormatSize(Call& call)
{
    call.answer(formats.accept(call, "N") ? (call.integer(1) >> 8) & 0xFF : 0);
}

/// A refusal is the integer 0, not false.
template<int flag>
void has_flag(Call& call)
{
    if (!formats.accept(call, "N"))
        return call.answer(0);
    call.answer_logical((call.integer(1) & flag) != 0);
}

constexpr Entry functions[] = {
    {"GDIPLUS_PixelFormat_PixelFormatSize", "N", GDIPLUS_PixelFormat_PixelFormatSize},
    {"GDIPLUS_PixelFormat_IsIndexedPixelFormat", "N", has_flag<GDIPLUS_PixelFormat_PixelFormatIndexed>},
    {"GDIPLUS_PixelFormat_IsAlphaPixelFormat", "N", has_flag<GDIPLUS_PixelFormat_PixelFormatAlpha>},
    {"GDIPLUS_PixelFormat_IsExtendedPixelFormat", "N", has_flag<GDIPLUS_PixelFormat_PixelFormatExtended>},
    {"GDIPLUS_PixelFormat_IsCanonicalPixelFormat", "N", has_flag<GDIPLUS_PixelFormat_PixelFormatCanonical>},
    {"GDIPLUS_PixelFormat_LastErrorCode_Get", "", last_error<formats>},
};

} // namespace

Family pixel_format_family()
{
    return publish<functions>();
}

} // namespace nxl
