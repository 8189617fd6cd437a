/*
 * Draws lines, rectangles and text on one native graphics, which createfromimage() must make
 * first. Most methods go straight through perform(), which checks the graphics, makes the call and
 * notes its status. The text methods take whole objects rather than handles, so text_area() first
 * checks them and reads the layout rectangle out of native memory. string_measure() leaves its
 * results in members, to be read once succeeded() is true.
 */
#include "classes/gdiplus/gdigraphics.h"

#include "classes/gdiplus/tables.h"
#include "platform/gdi/native_rect.h"

namespace classes {

const host::ClassInfo& gdigraphics::info()
{
    using Self = gdigraphics;
    static const auto info = describe_with_settings<Self>("gdigraphics",
                                                          {
                                                              {"gdi_compositingmode", &Self::gdi_compositingmode},
                                                              {"gdi_compositingquality", &Self::gdi_compositingquality},
                                                              {"gdi_interpolationmode", &Self::gdi_interpolationmode},
                                                              {"gdi_pagescale", &Self::gdi_pagescale},
                                                              {"gdi_pageunit", &Self::gdi_pageunit},
                                                              {"gdi_pixeloffsetmode", &Self::gdi_pixeloffsetmode},
                                                              {"gdi_smoothingmode", &Self::gdi_smoothingmode},
                                                              {"gdi_textcontrast", &Self::gdi_textcontrast},
                                                              {"gdi_textrenderinghint", &Self::gdi_textrenderinghint},
                                                          })
                                 .read_only("gdi_dpix", &Self::gdi_dpix)
                                 .read_only("gdi_dpiy", &Self::gdi_dpiy)
                                 .read_only("string_measure_codepointsfitted", &Self::string_measure_codepointsfitted)
                                 .read_only("string_measure_linesfilled", &Self::string_measure_linesfilled)
                                 .method("createfromimage", &Self::createfromimage, gdi_refusal())
                                 .method("gdip_clear", &Self::gdip_clear, gdi_refusal())
                                 .method("gdip_flush", &Self::gdip_flush, gdi_refusal())
                                 .method("draw_line", &Self::draw_line, gdi_refusal())
                                 .method("draw_rectangle", &Self::draw_rectangle, gdi_refusal())
                                 .method("fill_rectangle", &Self::fill_rectangle, gdi_refusal())
                                 .method("string_draw", &Self::string_draw, gdi_refusal())
                                 .method("string_measure", &Self::string_measure, gdi_refusal())
                                 .method("gdi_renderingorigin_get", &Self::gdi_renderingorigin_get, gdi_refusal())
                                 .method("gdi_renderingorigin_set", &Self::gdi_renderingorigin_set, gdi_refusal());
    return info;
}

void gdigraphics::createfromimage(int bitmap_handle)
{
    // hold() releases an earlier graphics only after the new one is made, so a failed call leaves
    // the old one in place.
    hold(gdi::create_graphics_from_image(bitmap_handle), gdi::Kind::graphics);
}

void gdigraphics::gdip_clear(uint32_t argb)
{
    perform(gdi::clear, argb);
}

void gdigraphics::gdip_flush(int intention)
{
    perform(gdi::flush, intention);
}

void gdigraphics::draw_line(int pen_handle, double x1, double y1, double x2, double y2)
{
    // The pen comes as a bare handle, so perform() checks only that this graphics exists; the pen
    // is left to the drawing call to judge.
    perform(gdi::draw_line, pen_handle, gdi::Point{x1, y1}, gdi::Point{x2, y2});
}

void gdigraphics::draw_rectangle(int pen_handle, double x, double y, double height, double width)
{
    // The parameters give height before width, but gdi::Rect takes width first: x 10, y 20, height
    // 30 and width 40 make Rect{10, 20, 40, 30}.
    perform(gdi::draw_rectangle, pen_handle, gdi::Rect{x, y, width, height});
}

void gdigraphics::fill_rectangle(int brush_handle, double x, double y, double height, double width)
{
    perform(gdi::fill_rectangle, brush_handle, gdi::Rect{x, y, width, height});
}

void gdigraphics::string_draw(std::string_view text, const gdifonts_font& font, const gdipoints_rectangle_f& rectangle,
                              const gdistringformat& format, const gdibrush_solid& brush)
{
    // text_area() does not see the brush, so it is checked here, and last: when other objects are
    // missing too, the code comes from the first that text_area() finds.
    if (const auto area = text_area(font, rectangle, format); area && require(brush))
        perform(gdi::draw_string, text, font.gdihandle(), *area, format.gdihandle(), brush.gdihandle());
}

void gdigraphics::string_measure(std::string_view text, const gdifonts_font& font,
                                 const gdipoints_rectangle_f& rectangle, const gdistringformat& format)
{
    const auto area = text_area(font, rectangle, format);
    if (!area)
        return;
    const gdi::TextExtent extent = perform(gdi::measure_string, text, font.gdihandle(), *area, format.gdihandle());
    // After a failure extent holds no measurement, so leaving here is what keeps the earlier
    // results.
    if (!succeeded())
        return;
    string_boundingbox.take(extent.box);
    string_measure_codepointsfitted = extent.code_points;
    string_measure_linesfilled = extent.lines;
}

/// What the rectangle's memory holds; nothing, with the code set, unless all that a text needs has been created.
std::optional<gdi::Rect> gdigraphics::text_area(const gdifonts_font& font, const gdipoints_rectangle_f& rectangle,
                                                const gdistringformat& format)
{
    // The graphics is checked here although perform() checks it again, because the rectangle is
    // read before perform() runs. The first check to fail ends the chain and sets the code.
    if (!require(*this) || !require(font) || !require(rectangle) || !require(format))
        return std::nullopt;
    const auto area = gdi::read_rect(rectangle.gdihandle());
    // A failed read is reported like a failed drawing call, with GDIPLUS_ERROR_GDIPLUS_ERROR in
    // lasterrorcode and its status in gdistatus.
    note(area.status);
    return area.ok() ? std::optional(area.value) : std::nullopt;
}

void gdigraphics::gdi_renderingorigin_get()
{
    const double x = read(gdi::GraphicsSetting::rendering_origin_x);
    const double y = read(gdi::GraphicsSetting::rendering_origin_y);
    // The origin is two separate native settings, read as doubles; whole() makes integers of them.
    obj_renderingorigin.currx = host::whole(x);
    obj_renderingorigin.curry = host::whole(y);
}

void gdigraphics::gdi_renderingorigin_set(double x, double y)
{
    // Assigning to the temporary Setting is itself the native write; nothing is stored in this
    // object.
    Setting(*this, gdi::GraphicsSetting::rendering_origin_x) = host::whole(x);
    Setting(*this, gdi::GraphicsSetting::rendering_origin_y) = host::whole(y);
}

} // namespace classes
