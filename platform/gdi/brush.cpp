/*
 * Keeps solid brushes as objects behind handles: creating adds one, while reading or changing the
 * colour looks the handle up first and answers ParameterError when it finds no brush.
 */
#include "platform/gdi/brush.h"

#include "platform/gdi/internal/kinds.h"

namespace gdi {

Result<Handle> create_solid_brush(Argb colour)
{
    return {.value = add_handle(Brush{colour})};
}

Result<Argb> brush_colour(Handle brush_handle)
{
    const auto* brush = find_handle<Brush>(brush_handle);
    if (!brush)
        return {GDIPLUS_Status_ParameterError};
    return {.value = brush->colour};
}

Status set_brush_colour(Handle brush_handle, Argb colour)
{
    auto* brush = find_handle<Brush>(brush_handle);
    if (!brush)
        return GDIPLUS_Status_ParameterError;
    brush->colour = colour;
    return GDIPLUS_Status_OK;
}

} // namespace gdi
