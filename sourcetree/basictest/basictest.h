#pragma once

#include "sourcetree/basictest/layout.h"
#include "sourcetree/drawing/drawing_form.h"

namespace forms {

/// A bench for the bitmap, graphics and colour objects: one call a button, with its codes shown afterwards.
class basictest : public DrawingForm {
    PUBLISHED_CLASS
public:
    basictest();

    void bitmap_create();
    void bitmap_view();
    void bitmap_dispose();

    void graphics_create();
    void graphics_delete();

    // By the index in graphics_settings.
    void get_setting(size_t index);
    void set_setting(size_t index);

    void get_dpix();
    void get_dpiy();
    void get_renderingorigin();
    void set_renderingorigin();

    void color_white() { controls_.complex.proposed.set(white); }
    void color_black() { controls_.complex.proposed.set(black); }
    void color_random() { controls_.complex.proposed.set(random_colour(), host::number_text); }
    void color_show() { controls_.complex.proposed.show(); }
    void set_colorobject();
    void set_bitmapcolor();

    /// Keeps the objects. It forgets the bitmap's file, which stays behind.
    void form_clear();

protected:
    void Init() override { reset_bitmap_page(); }

private:
    /// No picture, and the buttons that suit whether there is a bitmap.
    void reset_bitmap_page();
    void show_bitmap_codes() { controls_.bitmap.codes.show_with_handle(gdiimage_bmp1); }
    void show_graphics_codes() { controls_.graphics_codes.show_with_handle(gdigraphics1); }
    void show_object_colour();
    void show_pixel_colour();

    const BasicTestControls controls_ = BasicTestControls::lay_out(*this);
};

} // namespace forms
