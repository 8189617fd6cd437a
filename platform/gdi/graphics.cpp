/*
 * Draws lines, rectangles and text on an image or a window, and measures text. Shapes go through
 * paint, which finds the surface, lends a canvas on it for one piece of work and then tells a
 * window of the change. Text goes through lay_out first, which brings font and rectangle to
 * pixels; draw_string passes the layout on to paint, while measure_string just reads its extent.
 */
#include "platform/gdi/graphics.h"

#include "platform/gdi/internal/canvas.h"
#include "platform/gdi/internal/text_layout.h"
#include "platform/gdi/window.h"

namespace gdi {
namespace {

constexpr double largest_em = 100'000;
constexpr int highest_text_contrast = 12;

using enum GraphicsSetting;

// A row gives a setting, its first value and the test for new values. text_contrast, for instance,
// starts at 4 and takes whole numbers from 0 to 12.
constexpr Rule<GraphicsSetting> rules[] = {
    {compositing_mode, 0, whole_between<0, GDIPLUS_Compositingmode_compositingmodesourcecopy>},
    {compositing_quality, 0, whole_between<0, GDIPLUS_Compositingquality_compositingqualityassumelinear>},
    {interpolation_mode, GDIPLUS_InterpolationMode_InterpolationModeBilinear,
     whole_between<0, GDIPLUS_InterpolationMode_InterpolationModeHighQualityBicubic>},
    {page_scale, 1, any_factor},
    {page_unit, GDIPLUS_Unit_UnitDisplay, whole_between<GDIPLUS_Unit_UnitDisplay, GDIPLUS_Unit_UnitMillimeter>},
    {pixel_offset_mode, 0, whole_between<0, GDIPLUS_PixelOffsetMode_PixelOffsetModeHalf>},
    {smoothing_mode, GDIPLUS_SmoothingMode_SmoothingModeNone,
     whole_between<0, GDIPLUS_SmoothingMode_SmoothingModeAntiAlias>},
    {text_contrast, 4, whole_between<0, highest_text_contrast>},
    {text_rendering_hint, 0, whole_between<0, GDIPLUS_TextRenderingHint_TextRenderingHintClearTypeGridFit>},
    {rendering_origin_x, 0, any_integer},
    {rendering_origin_y, 0, any_integer},
    {dpi_x, screen_resolution, read_only},
    {dpi_y, screen_resolution, read_only},
};

bool is_finite(Point point)
{
    return std::isfinite(point.x) && std::isfinite(point.y);
}

// Checks nothing but finiteness: a negative width or height passes.
bool is_finite(Rect rect)
{
    return is_finite(Point{rect.x, rect.y}) && is_finite(Point{rect.width, rect.height});
}

/// Hands `work` a canvas on whatever the graphics draws on.
Status paint(Handle handle, auto work)
{
    const auto* graphics = find_handle<Graphics>(handle);
    if (!graphics)
        return GDIPLUS_Status_ParameterError;
    // Looked up anew for each piece of work, as the window may have gone since the graphics was
    // made. Such a graphics has no surface of its own either, which gives WrongState; a window
    // without a surface to give is OutOfMemory.
    Window* window = Window::find(graphics->window);
    Surface* surface = window ? window->surface() : graphics->surface.get();
    if (!surface)
        return window ? GDIPLUS_Status_OutOfMemory : GDIPLUS_Status_WrongState;
    work(Canvas(*surface, *graphics));
    if (window)
        window->notify_changed();
    return GDIPLUS_Status_OK;
}

/// Hands `work` the text's layout and the page that it is on.
Status lay_out(Handle graphics_handle, std::string_view text, Handle font_handle, Rect rect, Handle format_handle,
               auto work)
{
    const auto* graphics = find_handle<Graphics>(graphics_handle);
    const auto* font = find_handle<Font>(font_handle);
    const auto* format = find_handle<StringFormat>(format_handle);
    if (!graphics || !font || !format || !is_finite(rect))
        return GDIPLUS_Status_ParameterError;
    const Page page(*graphics);
    // Font size and rectangle are both brought to pixels, so that the layout works in one unit.
    // The limit applies to the pixels, since the bare size says little without its unit.
    const double em = page.to_pixels(font->size, font->unit);
    if (em > largest_em)
        return GDIPLUS_Status_ValueOverflow;
    const Face& face = Face::find(*font->family, font->style, em, graphics->settings.whole(text_rendering_hint));
    // The layout is a temporary that ends with this statement, so work must copy what it wants to
    // keep.
    return work(TextLayout(text, face, font->style, page.to_pixels(rect), *format), page);
}

} // namespace

Result<Handle> create_graphics_from_image(Handle image_handle)
{
    const auto* image = find_handle<Image>(image_handle);
    if (!image)
        return {GDIPLUS_Status_ParameterError};
    // The graphics uses the image's own surface, so what is drawn shows in the image.
    Graphics graphics{Settings<GraphicsSetting>(rules), image->surface};
    // The rules make both resolutions read-only, hence they are filled in by initialise, before
    // the graphics moves behind its handle.
    graphics.settings.initialise(dpi_x, image->settings[ImageSetting::horizontal_resolution]);
    graphics.settings.initialise(dpi_y, image->settings[ImageSetting::vertical_resolution]);
    return {.value = add_handle(std::move(graphics))};
}

Result<Handle> create_graphics_from_window(Handle window)
{
    if (!Window::find(window))
        return {GDIPLUS_Status_ParameterError};
    // The window's handle is kept and no surface; paint asks the window for that.
    return {.value = add_handle(Graphics{Settings<GraphicsSetting>(rules), nullptr, window})};
}

Result<double> get(Handle graphics, GraphicsSetting setting)
{
    return get_setting<Graphics>(graphics, setting);
}

Status set(Handle graphics, GraphicsSetting setting, double value)
{
    return set_setting<Graphics>(graphics, setting, value);
}

Status clear(Handle graphics, Argb colour)
{
    return paint(graphics, [&](Canvas canvas) { canvas.clear(colour); });
}

Status flush(Handle graphics, int intention)
{
    // paint draws at once, so no work waits for a flush, but the arguments are checked all the
    // same.
    const bool is_known = intention == GDIPLUS_FlushIntention_FlushIntentionFlush
                          || intention == GDIPLUS_FlushIntention_FlushIntentionSync;
    return is_known && find_handle<Graphics>(graphics) ? GDIPLUS_Status_OK : GDIPLUS_Status_ParameterError;
}

Status draw_line(Handle graphics, Handle pen_handle, Point from, Point to)
{
    const auto* pen = find_handle<Pen>(pen_handle);
    if (!pen || !is_finite(from) || !is_finite(to))
        return GDIPLUS_Status_ParameterError;
    return paint(graphics, [&](Canvas canvas) { canvas.draw_line(*pen, from, to); });
}

Status draw_rectangle(Handle graphics, Handle pen_handle, Rect rect)
{
    const auto* pen = find_handle<Pen>(pen_handle);
    if (!pen || !is_finite(rect))
        return GDIPLUS_Status_ParameterError;
    return paint(graphics, [&](Canvas canvas) { canvas.draw_rectangle(*pen, rect); });
}

Status fill_rectangle(Handle graphics, Handle brush_handle, Rect rect)
{
    const auto* brush = find_handle<Brush>(brush_handle);
    if (!brush || !is_finite(rect))
        return GDIPLUS_Status_ParameterError;
    return paint(graphics, [&](Canvas canvas) { canvas.fill_rectangle(brush->colour, rect); });
}

Status draw_string(Handle graphics, std::string_view text, Handle font, Rect rect, Handle format, Handle brush_handle)
{
    const auto* brush = find_handle<Brush>(brush_handle);
    if (!brush)
        return GDIPLUS_Status_ParameterError;
    // Painting is nested in the layout, so the first failure is the answer and nothing is drawn
    // when lay_out refuses.
    return lay_out(graphics, text, font, rect, format, [&](const TextLayout& layout, const Page&) {
        return paint(graphics, [&](Canvas canvas) { canvas.draw_text(layout, brush->colour); });
    });
}

Result<TextExtent> measure_string(Handle graphics, std::string_view text, Handle font, Rect rect, Handle format)
{
    TextExtent extent;
    const Status status = lay_out(graphics, text, font, rect, format, [&](const TextLayout& layout, const Page& page) {
        extent = layout.extent();
        // The box goes back to page units, in which the caller gave the rectangle. On failure this
        // does not run and the extent keeps its initial value.
        extent.box = page.from_pixels(extent.box);
        return GDIPLUS_Status_OK;
    });
    return {status, extent};
}

} // namespace gdi
