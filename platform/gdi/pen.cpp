/*
 * Creates pens and reads or changes their settings through handles. A table of rules gives each
 * setting its first value and decides what may be written to it, and most calls pass through it.
 * The fill brush is the exception: no brush is kept, so reading makes one from the pen's colour
 * and writing takes over only the colour. The compound array lies outside the table and has its
 * own check.
 */
#include "platform/gdi/pen.h"

#include "platform/gdi/brush.h"
#include "platform/gdi/internal/kinds.h"
#include "platform/gdi/internal/page.h"

#include <algorithm>

namespace gdi {
namespace {

constexpr auto any_line_cap =
    one_of<GDIPLUS_LineCap_LineCapFlat, GDIPLUS_LineCap_LineCapSquare, GDIPLUS_LineCap_LineCapRound,
           GDIPLUS_LineCap_LineCapTriangle, GDIPLUS_LineCap_LineCapNoAnchor, GDIPLUS_LineCap_LineCapSquareAnchor,
           GDIPLUS_LineCap_LineCapRoundAnchor, GDIPLUS_LineCap_LineCapDiamondAnchor, GDIPLUS_LineCap_LineCapArrowAnchor,
           GDIPLUS_LineCap_LineCapCustom>;

/// An ARGB may be written with a sign, and always reads without one.
Accepted any_colour(double value)
{
    const Accepted whole = whole_between<std::numeric_limits<int>::min(), std::numeric_limits<Argb>::max()>(value);
    // The step through a signed 64-bit integer is needed because casting a negative double
    // straight to an unsigned type is undefined. So -1 becomes 4294967295, which is opaque white.
    return whole ? Accepted(static_cast<Argb>(static_cast<std::int64_t>(*whole))) : std::nullopt;
}

Accepted at_least_one(double value)
{
    return std::max(value, 1.0);
}

// Each row holds a setting, the value a new pen starts with and the check for values written
// later.
constexpr Rule<PenSetting> rules[] = {
    {PenSetting::colour, 0, any_colour},
    {PenSetting::width, 1, any_number},
    {PenSetting::alignment, 0, whole_between<0, GDIPLUS_PenAlignment_PenAlignmentInset>},
    {PenSetting::start_cap, 0, any_line_cap},
    {PenSetting::end_cap, 0, any_line_cap},
    {PenSetting::dash_cap, 0,
     one_of<GDIPLUS_Dashcap_dashcapflat, GDIPLUS_Dashcap_dashcapround, GDIPLUS_Dashcap_dashcaptriangle>},
    {PenSetting::dash_style, 0, whole_between<0, GDIPLUS_Dashstyle_DashStyleCustom>},
    {PenSetting::dash_offset, 0, any_number},
    {PenSetting::line_join, 0, whole_between<0, GDIPLUS_LineJoin_LineJoinMiterClipped>},
    {PenSetting::miter_limit, 10, at_least_one},
    {PenSetting::fill_brush, 0, read_only}, // Stands for the colour.
    {PenSetting::fill_type, GDIPLUS_PenType_PenTypeSolidColor, read_only},
};

// Accepts {0, 0.25, 0.75, 1} and refuses {0, 0.5, 1} for its odd count. Equal neighbours pass, and
// so does an empty list, which makes the pen plain again.
bool is_compound_array(std::span<const float> fractions)
{
    return fractions.size() % 2 == 0 && std::ranges::is_sorted(fractions)
           && std::ranges::all_of(fractions, [](float fraction) { return fraction >= 0 && fraction <= 1; });
}

} // namespace

Result<Handle> create_pen(Argb colour, double width, int unit)
{
    // Checked before the pen is built, because the results of initialise below are not looked at.
    if (!std::isfinite(width) || !is_size_unit(unit))
        return {GDIPLUS_Status_ParameterError};
    Pen pen{Settings<PenSetting>(rules), unit};
    pen.settings.initialise(PenSetting::colour, colour);
    pen.settings.initialise(PenSetting::width, width);
    return {.value = add_handle(std::move(pen))};
}

Result<Handle> create_pen_from_brush(Handle brush, double width, int unit)
{
    const auto colour = brush_colour(brush);
    return colour.ok() ? create_pen(colour.value, width, unit) : Result<Handle>{colour.status};
}

Result<double> get(Handle pen_handle, PenSetting setting)
{
    // Every such read registers another brush. A dead pen falls through to get_setting, which has
    // to answer for it.
    if (const auto* pen = find_handle<Pen>(pen_handle); pen && setting == PenSetting::fill_brush)
        return {.value = static_cast<double>(create_solid_brush(pen->colour()).value)};
    return get_setting<Pen>(pen_handle, setting);
}

Status set(Handle pen, PenSetting setting, double value)
{
    if (setting != PenSetting::fill_brush)
        return set_setting<Pen>(pen, setting, value);
    // A value that any_integer does not accept is looked up as handle 0.
    const auto colour = brush_colour(static_cast<Handle>(any_integer(value).value_or(0)));
    return colour.ok() ? set_setting<Pen>(pen, PenSetting::colour, colour.value) : colour.status;
}

Status set_line_caps(Handle pen_handle, int start_cap, int end_cap, int dash_cap)
{
    auto* pen = find_handle<Pen>(pen_handle);
    if (!pen)
        return GDIPLUS_Status_ParameterError;
    // The caps are tried on a copy, which replaces the settings only after all three are accepted.
    // If the dash cap is refused, the start and end caps already set are dropped with the copy.
    auto changed = pen->settings;
    for (const auto& [setting, cap] : {std::pair(PenSetting::start_cap, start_cap),
                                       {PenSetting::end_cap, end_cap},
                                       {PenSetting::dash_cap, dash_cap}})
        if (const Status status = changed.set(setting, cap); status != GDIPLUS_Status_OK)
            return status;
    pen->settings = changed;
    return GDIPLUS_Status_OK;
}

Result<std::vector<float>> compound_array(Handle pen_handle)
{
    const auto* pen = find_handle<Pen>(pen_handle);
    if (!pen)
        return {GDIPLUS_Status_ParameterError};
    return {.value = pen->compound};
}

Status set_compound_array(Handle pen_handle, std::span<const float> fractions)
{
    auto* pen = find_handle<Pen>(pen_handle);
    if (!pen || !is_compound_array(fractions))
        return GDIPLUS_Status_ParameterError;
    // The numbers are copied, so the caller's array need not outlive the call.
    pen->compound.assign(fractions.begin(), fractions.end());
    return GDIPLUS_Status_OK;
}

} // namespace gdi
