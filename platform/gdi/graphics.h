// Drawing on a bitmap or a window. Whole coordinates name pixels: a line 1 wide is one crisp row with both its end
// pixels, and a filled rectangle covers exactly its width and height. What lies outside is clipped, however far.
#pragma once

#include "platform/gdi/types.h"

#include <string_view>

namespace gdi {

enum class GraphicsSetting {
    compositing_mode,
    compositing_quality,
    interpolation_mode,
    page_scale, ///< Magnifies everything, pens and fonts too.
    page_unit,  ///< The unit of coordinates, and of sizes given in GDIPLUS_Unit_UnitWorld.
    pixel_offset_mode,
    smoothing_mode,
    text_contrast,
    text_rendering_hint,
    rendering_origin_x,
    rendering_origin_y,
    dpi_x, ///< Read only.
    dpi_y, ///< Read only.
};

struct TextExtent {
    Rect box;
    int code_points = 0;
    int lines = 0;
};

Result<Handle> create_graphics_from_image(Handle image);

/// Once the window is gone, drawing answers GDIPLUS_Status_WrongState.
Result<Handle> create_graphics_from_window(Handle window);

Result<double> get(Handle graphics, GraphicsSetting);
Status set(Handle graphics, GraphicsSetting, double value);

Status clear(Handle graphics, Argb);

/// Nothing is ever pending, so this only checks its arguments.
Status flush(Handle graphics, int intention);

Status draw_line(Handle graphics, Handle pen, Point from, Point to);

/// A rectangle with a negative side draws nothing.
Status draw_rectangle(Handle graphics, Handle pen, Rect);
Status fill_rectangle(Handle graphics, Handle brush, Rect);

/// A side of 0 does not limit the text. Only its first MiB is laid out, and an em of more than 100,000 pixels is
/// GDIPLUS_Status_ValueOverflow.
Status draw_string(Handle graphics, std::string_view text, Handle font, Rect, Handle format, Handle brush);

/// Where draw_string() would put the text, and how much of it.
Result<TextExtent> measure_string(Handle graphics, std::string_view text, Handle font, Rect, Handle format);

} // namespace gdi
