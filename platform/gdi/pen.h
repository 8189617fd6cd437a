// Pens. However small its width, a pen draws at least one pixel wide.
#pragma once

#include "platform/gdi/types.h"

#include <span>
#include <vector>

namespace gdi {

enum class PenSetting {
    colour,
    width,
    alignment,
    start_cap,
    end_cap,
    dash_cap,
    dash_style,
    dash_offset, ///< In pen widths.
    line_join,
    miter_limit, ///< A limit below 1 becomes 1.
    fill_brush,  ///< Reading makes a new brush, which the caller owns; writing takes the brush's colour.
    fill_type,   ///< Read only.
};

/// The width is in any unit but GDIPLUS_Unit_UnitDisplay.
Result<Handle> create_pen(Argb, double width, int unit);
Result<Handle> create_pen_from_brush(Handle brush, double width, int unit);

Result<double> get(Handle pen, PenSetting);
Status set(Handle pen, PenSetting, double value);

/// Sets all three or none.
Status set_line_caps(Handle pen, int start_cap, int end_cap, int dash_cap);

/// Where the stripes of a compound line begin and end: pairs of rising fractions of the width. Empty for a plain pen.
Result<std::vector<float>> compound_array(Handle pen);
Status set_compound_array(Handle pen, std::span<const float>);

} // namespace gdi
