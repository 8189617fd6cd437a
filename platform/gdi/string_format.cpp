/*
 * Creates string formats and reads or changes them through handles. The plain settings go through
 * a table of rules, while the digit substitution is a separate member with its own check.
 */
#include "platform/gdi/string_format.h"

#include "platform/gdi/internal/kinds.h"

namespace gdi {
namespace {

// Each row holds a setting, its first value and its check. Flags may be any integer, so unknown
// bits are kept rather than refused.
constexpr Rule<FormatSetting> rules[] = {
    {FormatSetting::alignment, 0, whole_between<0, GDIPLUS_StringAlignment_StringAlignmentFar>},
    {FormatSetting::line_alignment, 0, whole_between<0, GDIPLUS_StringAlignment_StringAlignmentFar>},
    {FormatSetting::trimming, GDIPLUS_StringTrimming_StringTrimmingCharacter,
     whole_between<0, GDIPLUS_StringTrimming_StringTrimmingEllipsisPath>},
    {FormatSetting::flags, 0, any_integer},
};

} // namespace

Result<Handle> create_string_format()
{
    return {.value = add_handle(StringFormat{Settings<FormatSetting>(rules)})};
}

Result<double> get(Handle format, FormatSetting setting)
{
    return get_setting<StringFormat>(format, setting);
}

Status set(Handle format, FormatSetting setting, double value)
{
    return set_setting<StringFormat>(format, setting, value);
}

Result<DigitSubstitution> digit_substitution(Handle format_handle)
{
    const auto* format = find_handle<StringFormat>(format_handle);
    if (!format)
        return {GDIPLUS_Status_ParameterError};
    return {.value = format->digits};
}

Status set_digit_substitution(Handle format_handle, DigitSubstitution digits)
{
    auto* format = find_handle<StringFormat>(format_handle);
    // Only the substitution is checked for range; a language is cut down instead of being refused.
    if (!format || digits.substitute < 0
        || digits.substitute > GDIPLUS_StringDigitSubstitute_StringDigitSubstituteTraditional)
        return GDIPLUS_Status_ParameterError;
    // A language of 0x10409 is stored as 0x0409, so reading it back may not give the number that
    // was set.
    format->digits = {digits.language & 0xFFFF, digits.substitute};
    return GDIPLUS_Status_OK;
}

} // namespace gdi
