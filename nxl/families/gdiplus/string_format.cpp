// GDIPLUS_StringFormat: clones of string formats, and their digit substitution.
#include "platform/gdi/string_format.h"
#include "nxl/families/families.h"
#include "nxl/families/gdiplus/family_state.h"

namespace nxl {

namespace {

FamilyState formats{positive_codes};
/// The second answer of GDIPLUS_StringFormatDigitSubstitutionGet.
int last_language = 0;

void GDIPLUS_StringFormatDigitSubstitutionGet(Call& call)
{
    last_language = 0;
    if (!formats.accept(call, "N"))
        return call.answer(0);
    const auto digits = formats.record(gdi::digit_substitution(call.integer(1)));
    last_language = digits.language;
    call.answer(digits.substitute);
}

/// (format, language, substitute)
void GDIPLUS_StringFormatDigitSubstitutionSet(Call& call)
{
    if (!formats.accept(call, "NNN"))
        return call.answer(0);
    call.answer(formats.record(gdi::set_digit_substitution(call.integer(1), {call.integer(2), call.integer(3)})));
}

constexpr Entry functions[] = {
    {"GDIPLUS_StringFormatLastStatusGet", "", last_status<formats>},
    {"GDIPLUS_StringFormatExtraData", "", state<last_language>},
    {"GDIPLUS_StringFormatClone", "N", clone_object<formats, gdi::Kind::string_format>},
    {"GDIPLUS_StringFormatDigitSubstitutionGet", "N", GDIPLUS_StringFormatDigitSubstitutionGet},
    {"GDIPLUS_StringFormatDigitSubstitutionSet", "NNN", GDIPLUS_StringFormatDigitSubstitutionSet},
    {"GDIPLUS_StringFormatTabStopsGet", "", constant<0>},
    {"GDIPLUS_StringFormatTabStopsSet", "", constant<0>},
    {"GDIPLUS_StringFormatMeasurableCharacterRangesGet", "", constant<0>},
    {"GDIPLUS_StringFormatMeasurableCharacterRangesSet", "", constant<0>},
};

} // namespace

Family string_format_family()
{
    return publish<functions>();
}

} // namespace nxl
