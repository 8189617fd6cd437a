#include "sourcetree/basictest/basictest.h"

#include "host/core/class_info.h"
#include "host/core/files.h"
#include "host/core/frontend.h"
#include "sourcetree/basictest/settings.h"
#include "sourcetree/drawing/boxes.h"

namespace forms {

const host::ClassInfo& basictest::info()
{
    static const auto info = [] {
        auto table = host::describe<basictest, DrawingForm>("basictest")
                         .method("bitmap_create", &basictest::bitmap_create)
                         .method("bitmap_view", &basictest::bitmap_view)
                         .method("bitmap_dispose", &basictest::bitmap_dispose)
                         .method("graphics_create", &basictest::graphics_create)
                         .method("graphics_delete", &basictest::graphics_delete)
                         .method("get_dpix", &basictest::get_dpix)
                         .method("get_dpiy", &basictest::get_dpiy)
                         .method("get_renderingorigin", &basictest::get_renderingorigin)
                         .method("set_renderingorigin", &basictest::set_renderingorigin)
                         .method("color_white", &basictest::color_white)
                         .method("color_black", &basictest::color_black)
                         .method("color_random", &basictest::color_random)
                         .method("color_show", &basictest::color_show)
                         .method("set_colorobject", &basictest::set_colorobject)
                         .method("set_bitmapcolor", &basictest::set_bitmapcolor)
                         .method("form_clear", &basictest::form_clear);
        for (size_t index = 0; index < graphics_settings.size(); ++index) {
            const std::string setting = graphics_settings[index].name;
            table.method("get_" + setting, [index](basictest& self) { self.get_setting(index); });
            table.method("set_" + setting, [index](basictest& self) { self.set_setting(index); });
        }
        return table;
    }();
    return info;
}

basictest::basictest()
    : DrawingForm({"Basic Tests Of The Graphics Object", quorframe::form_width_for(BasicTestControls::content_width),
                   quorframe::form_height_for(BasicTestControls::content_height), test_status_text})
{
    name = "BasicTests";
}

void basictest::bitmap_create()
{
    gdiimage_bmp1.create(BasicTestControls::bitmap_side, BasicTestControls::bitmap_side);
    if (gdiimage_bmp1.succeeded()) {
        reset_bitmap_page();
        controls_.bitmap.view.setfocus();
    }
    show_bitmap_codes();
}

void basictest::bitmap_view()
{
    name_bitmap_file();
    gdiimage_bmp1.saveasbitmap(bitmap_filename);
    if (gdiimage_bmp1.succeeded()) {
        controls_.bitmap.picture.set_pictureval(host::read_bytes(bitmap_filename).value_or(""));
        controls_.bitmap.view.setfocus();
    }
    show_bitmap_codes();
}

void basictest::bitmap_dispose()
{
    gdiimage_bmp1.uncreate();
    if (gdiimage_bmp1.succeeded()) {
        reset_bitmap_page();
        controls_.bitmap.create.setfocus();
    }
    show_bitmap_codes();
}

void basictest::graphics_create()
{
    gdigraphics1.createfromimage(gdiimage_bmp1.gdihandle());
    show_graphics_codes();
}

void basictest::graphics_delete()
{
    gdigraphics1.uncreate();
    show_graphics_codes();
}

void basictest::get_setting(size_t index)
{
    show_number(controls_.settings[index].output, (gdigraphics1.*graphics_settings[index].property).get());
    show_graphics_codes();
}

void basictest::set_setting(size_t index)
{
    gdigraphics1.*graphics_settings[index].property = number_in(controls_.settings[index].input);
    show_graphics_codes();
}

void basictest::get_dpix()
{
    show_number(controls_.complex.resolution.x, gdigraphics1.gdi_dpix());
    show_graphics_codes();
}

void basictest::get_dpiy()
{
    show_number(controls_.complex.resolution.y, gdigraphics1.gdi_dpiy());
    show_graphics_codes();
}

void basictest::get_renderingorigin()
{
    gdigraphics1.gdi_renderingorigin_get();
    show_number(controls_.complex.origin.x, gdigraphics1.obj_renderingorigin.currx);
    show_number(controls_.complex.origin.y, gdigraphics1.obj_renderingorigin.curry);
    show_graphics_codes();
}

void basictest::set_renderingorigin()
{
    const auto& origin = controls_.complex.new_origin;
    gdigraphics1.gdi_renderingorigin_set(number_in(origin.x), number_in(origin.y));
    show_graphics_codes();
}

void basictest::set_colorobject()
{
    gdicolor1.combined_rgb_hstpro_assign(static_cast<uint32_t>(controls_.complex.proposed.colour()));
    show_object_colour();
}

void basictest::set_bitmapcolor()
{
    if (gdiimage_bmp1.gdihandle() == 0 || gdigraphics1.gdihandle() == 0)
        return host::message_box("Create Objects Before Setting Color");
    gdigraphics1.gdip_clear(gdicolor1.combined_argb());
    show_pixel_colour();
}

void basictest::form_clear()
{
    bitmap_filename.clear();
    reset_bitmap_page();
    for (const auto& setting : controls_.settings)
        empty_boxes({&setting.input, &setting.output});
    const auto& page = controls_.complex;
    for (const auto& pair : {page.resolution, page.origin, page.new_origin})
        empty_boxes({&pair.x, &pair.y});
    page.proposed.clear();

    show_object_colour();
    show_pixel_colour();
    show_bitmap_codes();
    show_graphics_codes();
}

void basictest::reset_bitmap_page()
{
    const auto& page = controls_.bitmap;
    const bool has_bitmap = gdiimage_bmp1.gdihandle() != 0;
    page.picture.set_picture("");
    page.create.enabled_assign(!has_bitmap);
    page.view.enabled_assign(has_bitmap);
    page.dispose.enabled_assign(has_bitmap);
}

void basictest::show_object_colour()
{
    show_colour(controls_.complex.object_swatch, static_cast<int>(gdicolor1.combined_rgb_hstpro()));
}

void basictest::show_pixel_colour()
{
    if (gdiimage_bmp1.gdihandle() == 0)
        return show_colour(controls_.complex.pixel_swatch, black);
    classes::gdicolor& pixel = gdiimage_bmp1.gdicolor1;
    pixel.combined_argb_assign(gdiimage_bmp1.gdi_piexlget(10, 10));
    show_colour(controls_.complex.pixel_swatch, static_cast<int>(pixel.combined_rgb_hstpro()));
}

} // namespace forms
