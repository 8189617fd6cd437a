// The two operations of the text form. Both lay the text out with the same tools, so that they agree.
#include "sourcetree/texttest/texttest.h"

#include "host/core/frontend.h"

#include <algorithm>

namespace forms {

using namespace classes;

// Every step of the two operations ends here. On failure the error is shown before everything is
// released, as the object shown is among those released; the false then stops the && chain of the
// caller.
bool texttest::check(gdiobject& object)
{
    if (object.succeeded())
        return true;
    show_error(object);
    uncreate_everything();
    return false;
}

// Calls the method and ignores its result: success is read from the object's own state afterwards.
template<class T, class Method, class... Argument>
bool texttest::attempt(T& object, Method method, Argument&&... arguments)
{
    (object.*method)(std::forward<Argument>(arguments)...);
    return check(object);
}

void texttest::view_results()
{
    errors_.clear();
    // Comes before the chain, because saveasbitmap and set_picture both use bitmap_filename.
    name_bitmap_file();
    // The order is that of painting: background, box, then text on top. The graphics object goes
    // before the bitmap that it draws on, and the picture is loaded only once both are released.
    if (place_rectangle() && create_canvas()
        && attempt(gdigraphics1, &gdigraphics::gdip_clear, argb_of(result_.background.colour())) && draw_box()
        && draw_text() && attempt(gdiimage_bmp1, &gdiimage_bmp::saveasbitmap, bitmap_filename)
        && release({&gdigraphics1, &gdiimage_bmp1}))
        result_.picture.set_picture(bitmap_filename);
}

void texttest::measuretext()
{
    errors_.clear();
    // Needs no brush, as nothing is painted. The measures are read after the release, so
    // gdigraphics1 has to keep these numbers through uncreate.
    if (place_rectangle() && create_canvas() && create_text_tools()
        && attempt(gdigraphics1, &gdigraphics::string_measure, text_.text(), gdifonts_font1, gdipoints_rectangle_f1,
                   gdistringformat1)
        && release({&gdistringformat1, &gdipoints_rectangle_f1, &gdifonts_font1, &gdigraphics1, &gdiimage_bmp1}))
        text_.show_measures(gdigraphics1);
}

bool texttest::release(std::initializer_list<gdiobject*> objects)
{
    // Releases in the order given and stops at the first failure, where check takes care of the
    // rest.
    return std::ranges::all_of(objects, [this](gdiobject* object) { return attempt(*object, &gdiobject::uncreate); });
}

// Runs first in both operations, before anything is created, so its false has nothing to release.
bool texttest::place_rectangle()
{
    const BoxPage::Box box = box_.box(result_.picture.height, result_.picture.width);
    auto& rectangle = gdipoints_rectangle_f1;
    rectangle.clear();
    rectangle.x1_assign(box.left);
    rectangle.y1_assign(box.top);
    rectangle.h_assign(box.height);
    rectangle.w_assign(box.width);
    // The numbers are assigned before the test; a height or width of 0 ends the operation with a
    // message box instead of an error in the error boxes.
    if (box.height >= 1 && box.width >= 1)
        return true;
    host::message_box("Coordinate (Height or Width) Error");
    return false;
}

bool texttest::create_canvas()
{
    // Height goes before width, here and in the rectangle calls below; swapped arguments would
    // still compile.
    return attempt(gdiimage_bmp1, &gdiimage_bmp::create, result_.picture.height.get(), result_.picture.width.get())
           && attempt(gdigraphics1, &gdigraphics::createfromimage, gdiimage_bmp1.gdihandle());
}

bool texttest::create_brush(int colour)
{
    return attempt(gdibrush_solid1, &gdibrush_solid::create)
           && attempt(gdibrush_solid1, &gdibrush_solid::gdi_setsolidfillcolor, argb_of(colour));
}

bool texttest::create_text_tools()
{
    auto& format = gdistringformat1;
    // An assignment to a setting returns no status, so the format object is checked after each
    // one.
    const auto set = [&](gdiobject::Setting& setting, int value) {
        setting = value;
        return check(format);
    };
    // The rectangle's memory has to be allocated before rect_set, which uses the numbers that
    // place_rectangle left.
    return attempt(gdifonts_font1, &gdifonts_font::create, font_.family(), font_.size(), font_.styles.font_style(),
                   GDIPLUS_Unit_UnitPixel)
           && attempt(gdipoints_rectangle_f1, &gdipoints_rectangle_f::rect_memoryallocate)
           && attempt(gdipoints_rectangle_f1, &gdipoints_rectangle_f::rect_set)
           && attempt(format, &gdistringformat::create) && set(format.gdi_stringformatalign, format_.alignment())
           && set(format.gdi_stringformatlinealign, format_.line_alignment())
           && set(format.gdi_stringformattrimming, format_.trimming())
           && set(format.gdi_stringformatflags, format_.flags());
}

bool texttest::draw_box()
{
    // Without an edge there is no fill either, whatever has_fill says.
    if (!box_.has_edge())
        return true;
    // Each tool is released as soon as it has painted. For the brush this matters: draw_text
    // creates gdibrush_solid1 anew in the font's colour.
    const auto paint = [this](auto method, gdiobject& tool) {
        const auto& box = gdipoints_rectangle_f1;
        return attempt(gdigraphics1, method, tool.gdihandle(), box.x1(), box.y1(), box.h(), box.w())
               && release({&tool});
    };
    const int colour = box_.colour().colour();
    if (!attempt(gdipen1, &gdipen::create, argb_of(colour), box_.edge_width(), GDIPLUS_Unit_UnitPixel)
        || !paint(&gdigraphics::draw_rectangle, gdipen1))
        return false;
    // The fill is painted after the edge, with the same rectangle and colour.
    return !box_.has_fill() || (create_brush(colour) && paint(&gdigraphics::fill_rectangle, gdibrush_solid1));
}

bool texttest::draw_text()
{
    return create_brush(font_.colour.colour()) && create_text_tools()
           && attempt(gdigraphics1, &gdigraphics::string_draw, text_.text(), gdifonts_font1, gdipoints_rectangle_f1,
                      gdistringformat1, gdibrush_solid1)
           && release({&gdistringformat1, &gdipoints_rectangle_f1, &gdifonts_font1, &gdibrush_solid1});
}

} // namespace forms
