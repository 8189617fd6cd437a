/*
 * Declares a drawing surface over a native graphics, along with tools for drawing on it. The tools
 * are passed back in with each call, pens and fill brushes as handles and what a text needs as
 * objects, so a caller may equally pass tools of its own. Settings read and write the native
 * graphics directly, while measuring a text and reading the origin leave their results in members.
 */
#pragma once

#include "classes/gdiplus/gdibrush_solid.h"
#include "classes/gdiplus/gdifonts_font.h"
#include "classes/gdiplus/gdipen.h"
#include "classes/gdiplus/gdipoints_point.h"
#include "classes/gdiplus/gdipoints_rectangle_f.h"
#include "classes/gdiplus/gdistringformat.h"

namespace classes {

/// Draws on a bitmap, whose pixels it keeps alive. Its members are tools for its holder, who creates and releases them.
class gdigraphics : public gdiobject {
    PUBLISHED_CLASS
public:
    gdigraphics() { qvclass = "gdibase.gdigraphics"; }

    gdibrush_solid& a_brush = add<gdibrush_solid>("a_brush");
    gdipen& a_pen = add<gdipen>("a_pen");
    gdifonts_font& a_font = add<gdifonts_font>("a_font");
    gdistringformat& a_stringformat = add<gdistringformat>("a_stringformat");
    gdipoints_rectangle_f& gdipoints_rectangle_f1 = add<gdipoints_rectangle_f>("gdipoints_rectangle_f1");

    void createfromimage(int bitmap_handle);

    void gdip_clear(uint32_t argb);
    void gdip_flush(int intention);
    void draw_line(int pen_handle, double x1, double y1, double x2, double y2);
    // Height comes before width here and in fill_rectangle(), the reverse of gdi::Rect.
    void draw_rectangle(int pen_handle, double x, double y, double height, double width);
    void fill_rectangle(int brush_handle, double x, double y, double height, double width);

    // Takes objects, not handles, so that one not yet created is reported before anything is
    // drawn.
    void string_draw(std::string_view text, const gdifonts_font&, const gdipoints_rectangle_f&, const gdistringformat&,
                     const gdibrush_solid&);

    /// Sets the three results below, which outlast uncreate(). A failure leaves them as they were.
    void string_measure(std::string_view text, const gdifonts_font&, const gdipoints_rectangle_f&,
                        const gdistringformat&);
    gdipoints_rectangle_f& string_boundingbox = add<gdipoints_rectangle_f>("string_boundingbox");
    int string_measure_codepointsfitted = 0;
    int string_measure_linesfilled = 0;

    // Each Setting keeps a reference to this object and its key, but no value: a read asks the
    // native graphics, and before createfromimage() it gives 0 and sets the error code.
    Setting gdi_compositingmode{*this, gdi::GraphicsSetting::compositing_mode};
    Setting gdi_compositingquality{*this, gdi::GraphicsSetting::compositing_quality};
    Setting gdi_interpolationmode{*this, gdi::GraphicsSetting::interpolation_mode};
    Setting gdi_pagescale{*this, gdi::GraphicsSetting::page_scale};
    Setting gdi_pageunit{*this, gdi::GraphicsSetting::page_unit};
    Setting gdi_pixeloffsetmode{*this, gdi::GraphicsSetting::pixel_offset_mode};
    Setting gdi_smoothingmode{*this, gdi::GraphicsSetting::smoothing_mode};
    Setting gdi_textcontrast{*this, gdi::GraphicsSetting::text_contrast};
    Setting gdi_textrenderinghint{*this, gdi::GraphicsSetting::text_rendering_hint};

    // Not const, because a read notes its outcome in lasterrorcode and gdistatus.
    double gdi_dpix() { return read(gdi::GraphicsSetting::dpi_x); }
    double gdi_dpiy() { return read(gdi::GraphicsSetting::dpi_y); }

    gdipoints_point& obj_renderingorigin = add<gdipoints_point>("obj_renderingorigin");
    /// Into obj_renderingorigin.
    void gdi_renderingorigin_get();
    void gdi_renderingorigin_set(double x, double y);

private:
    // For settings without a member of their own, through a Setting that lasts for the one call.
    double read(gdi::GraphicsSetting setting) { return Setting(*this, setting).get(); }
    std::optional<gdi::Rect> text_area(const gdifonts_font&, const gdipoints_rectangle_f&, const gdistringformat&);
};

} // namespace classes
