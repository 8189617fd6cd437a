#include "sourcetree/about.h"

#include "host/core/class_info.h"
#include "host/core/random.h"
#include "quorframe/layout/pages.h"
#include "sourcetree/drawing/colour_selector.h"

namespace forms {

using namespace quorframe;

namespace {

constexpr int side = 300;

constexpr int first_interval = 2500;
constexpr int interval_step = 200;
constexpr int final_interval = 100;
constexpr int shortest_interval = 10;

constexpr std::string_view credits = "Penwick Demonstrator\n\r"
                                     "Report scripts into page bitmaps\n\r"
                                     "and a workbench for 2D drawing\n\r\n\r"
                                     "An BRX Quorframe Program\n\r\n\r"
                                     "(These strings drawn by GDI+)";

enum class Figure { line = 1, rectangle, filled_rectangle };

/// Figures may begin a little outside the bitmap.
int random_coordinate()
{
    return host::random_whole(side + 20, -10);
}

int random_length()
{
    return host::random_whole(100, 5);
}

int random_channel()
{
    return host::random_whole(254);
}

} // namespace

const host::ClassInfo& about::info()
{
    static const auto info = host::describe<about, DrawingForm>("about")
                                 .property("drawlinesortext", &about::drawlinesortext)
                                 .method("drawbitmaps", &about::drawbitmaps);
    return info;
}

about::about()
    : DrawingForm({"About Penwick", side + 2 * grid::margin, side + grid::row_height + 3 * grid::margin,
                   "About The Penwick Program"}),
      view_(place_picture_view(*this, "ccimage1", {grid::margin, grid::margin, side, side}, "Watch GDI+ work"))
{
    auto& close =
        bottom_row(*this).button("closebutton", grid::button_width, "Close", "Close the about box", "form.release()");
    close.left = (width - grid::button_width) / 2;

    Timer1.set_interval(first_interval);
    Timer1.on_timer = [this] { drawbitmaps(); };
}

void about::Init()
{
    drawlinesortext = false;
    name_bitmap_file();

    gdiimage_bmp1.create(side, side);
    gdigraphics1.createfromimage(gdiimage_bmp1.gdihandle());
    gdigraphics1.gdip_clear(argb_of(white));
    gdipen1.create(0, 1, GDIPLUS_Unit_UnitPixel);
    gdibrush_solid1.create();
    drawbitmaps();
}

void about::drawbitmaps()
{
    Timer1.set_enabled(false);
    if (drawlinesortext)
        draw_random_figure();
    else
        draw_credits();
    show_bitmap();
    drawlinesortext = true;

    const int interval = Timer1.interval();
    Timer1.set_interval(std::max(interval > final_interval ? interval - interval_step : interval, shortest_interval));
    Timer1.set_enabled(true);
}

void about::draw_credits()
{
    auto& area = gdigraphics1.gdipoints_rectangle_f1;
    area.clear();
    area.h_assign(view_.height);
    area.w_assign(view_.width);
    area.rect_memoryallocate();
    area.rect_set();

    auto& brush = gdigraphics1.a_brush;
    brush.create();
    brush.brushcolor_obj.combined_rgb_assign(black);
    brush.gdi_setsolidfillcolor();

    auto& font = gdigraphics1.a_font;
    font.create("Times New Roman", 16, GDIPLUS_FontStyle_FontStyleBold, GDIPLUS_Unit_UnitPixel);

    auto& format = gdigraphics1.a_stringformat;
    format.create();
    format.gdi_stringformatalign = GDIPLUS_StringAlignment_StringAlignmentCenter;
    format.gdi_stringformatlinealign = GDIPLUS_StringAlignment_StringAlignmentCenter;
    format.gdi_stringformatflags = 0;

    gdigraphics1.string_draw(credits, font, area, format, brush);

    format.uncreate();
    font.uncreate();
    brush.uncreate();
    area.rect_memorydeallocate();
}

void about::draw_random_figure()
{
    const auto figure = static_cast<Figure>(host::random_whole(3, 1));
    const auto random_extent = figure == Figure::line ? random_coordinate : random_length;
    const auto [x, y, third, fourth] =
        std::array{random_coordinate(), random_coordinate(), random_extent(), random_extent()};
    gdipen1.gdi_penwidth = host::random_whole(4, 1);
    const auto [red, green, blue] = std::array{random_channel(), random_channel(), random_channel()};
    const uint32_t argb = argb_of(host::rgb(red, green, blue));
    gdipen1.gdi_pencolor = argb;

    if (figure == Figure::line)
        return gdigraphics1.draw_line(gdipen1.gdihandle(), x, y, third, fourth);
    gdigraphics1.draw_rectangle(gdipen1.gdihandle(), x, y, third, fourth);
    if (figure == Figure::filled_rectangle) {
        gdibrush_solid1.gdi_setsolidfillcolor(argb);
        gdigraphics1.fill_rectangle(gdibrush_solid1.gdihandle(), x, y, third, fourth);
    }
}

void about::show_bitmap()
{
    gdiimage_bmp1.saveasbitmap(bitmap_filename);
    view_.Image1.set_picture(bitmap_filename);
}

} // namespace forms
