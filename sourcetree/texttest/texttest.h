#pragma once

#include "classes/gdiplus/gdiinstalledfonts.h"
#include "sourcetree/drawing/code_boxes.h"
#include "sourcetree/drawing/drawing_form.h"
#include "sourcetree/texttest/box_page.h"
#include "sourcetree/texttest/font_page.h"
#include "sourcetree/texttest/format_page.h"
#include "sourcetree/texttest/result_page.h"
#include "sourcetree/texttest/text_page.h"

namespace forms {

/// Lays a text out in a rectangle, and draws or measures it. The drawing objects exist only during one of those two
/// operations, which are in texttest_drawing.cpp.
class texttest : public DrawingForm {
    PUBLISHED_CLASS
public:
    texttest();

    classes::gdipen& gdipen1 = add<classes::gdipen>("gdipen1");
    classes::gdibrush_solid& gdibrush_solid1 = add<classes::gdibrush_solid>("gdibrush_solid1");
    classes::gdifonts_font& gdifonts_font1 = add<classes::gdifonts_font>("gdifonts_font1");
    classes::gdiinstalledfonts& gdiinstalledfonts1 = add<classes::gdiinstalledfonts>("gdiinstalledfonts1");
    classes::gdistringformat& gdistringformat1 = add<classes::gdistringformat>("gdistringformat1");
    classes::gdipoints_rectangle_f& gdipoints_rectangle_f1 =
        add<classes::gdipoints_rectangle_f>("gdipoints_rectangle_f1");

    /// The folder whose Images holds the style buttons' pictures.
    std::string cwd;

    const host::Array& fontbuttonstatus() const { return font_.styles.status(); }
    void fontbuttonstatus_assign(const host::Array& status) { font_.styles.set_status(status); }

    /// Leaves the selection of the style buttons.
    void form_clear();
    void show_error(host::Object& object) { errors_.show_with_name(object); }

    /// The action is "switch", "enable" or "disable". An unknown style or action changes nothing.
    void fontbutton(std::string_view style, std::string_view action);
    void font_setbuttonsfromfont();

    void font_color_show() { font_.colour.show(); }
    void font_color_switcher() { font_.colour.cycle(font_.cycle_button, "Random", host::whole_text); }
    void font_color_picker() { pick(font_.colour); }
    void box_color_show() { box_.colour().show(); }
    void box_color_switcher() { box_.colour().cycle(box_.cycle_button(), "Random", host::whole_text); }
    void box_color_picker() { pick(box_.colour()); }
    void color_show() { result_.background.show(); }
    void color_random() { result_.background.cycle(result_.cycle_button, "?", host::number_text); }

    void rendervh() { format_.switch_direction(); }
    void box_useentirebitmap() { box_.follow_entire_bitmap(); }
    void box_centerbox() { box_.follow_centring(); }
    void box_visiblebox() { box_.follow_visibility(); }

    void view_results();
    void measuretext();
    void uncreate_everything() { release_drawing_objects(); }

protected:
    void Init() override;

private:
    void watch_font_typing();
    void pick(const ColourSelector& selector);

    // The steps of the two operations. False ends the operation: the error is shown, and everything released.
    bool check(classes::gdiobject& object);
    template<class T, class Method, class... Argument>
    bool attempt(T& object, Method method, Argument&&... arguments);
    bool release(std::initializer_list<classes::gdiobject*> objects);
    bool place_rectangle();
    bool create_canvas();
    bool create_brush(int colour);
    bool create_text_tools();
    bool draw_box();
    bool draw_text();

    const ui::PageFrame& pages_;
    FontPage font_ = FontPage::lay_out(pages_.page(1), cwd);
    const FormatPage format_{pages_.page(2)};
    const BoxPage box_{pages_.page(3)};
    const TextPage text_{pages_.page(4)};
    const ResultPage result_ = ResultPage::lay_out(pages_.page(5));
    const CodeBoxes errors_;
    bool is_typing_font_ = false;
};

} // namespace forms
