/*
 * Adds to the viewer form two placeholder pictures that follow the rendering stage, a zoom
 * readout, and a report of presses on the scroll bar. Member initialisers make the placeholders,
 * so both exist before the constructor's body hides one of them.
 */
#include "sourcetree/scripttest.h"

#include "host/core/class_info.h"
#include "host/core/value_text.h"

namespace forms {

const host::ClassInfo& scripttest::info()
{
    static const auto info = host::describe<scripttest, ViewerForm>("scripttest")
                                 .property("bitmap_hscrolldirection", &scripttest::bitmap_hscrolldirection)
                                 .property("bitmap_vscrolldirection", &scripttest::bitmap_vscrolldirection);
    return info;
}

scripttest::scripttest() : ViewerForm("Test A Script")
{
    viewer.Image1.visible = false;
    creatingpreview.visible = false;
    zoomlabel.value_assign("   -----");
    abortbutton.enabled_assign(false);
    qvhscrollbar1.on_mouse_down = [this](const ui::MouseEvent& event) { report_track_press(event.x); };
}

quorframe::ccimage& scripttest::add_placeholder(std::string member_name, const std::string& picture)
{
    auto& placeholder = quorframe::place<quorframe::ccimage>(viewer, std::move(member_name), {}, viewer.myhelptext);
    placeholder.Image1.set_picture(R"(..\penwickart\images\)" + picture);
    // Read after set_picture, since the centring works from the picture's size: 200 wide in a
    // viewer of 600 gives a left of 200.
    const ui::Rect size = placeholder.Image1.bounds();
    placeholder.move({(viewer.width - size.width) / 2, (viewer.height - size.height) / 2, size.width, size.height});
    return placeholder;
}

void scripttest::show_stage(Stage stage)
{
    nopreviewyet.visible = stage == Stage::no_page;
    creatingpreview.visible = stage == Stage::rendering;
}

void scripttest::after_show()
{
    viewer.Image1.visible = true;
    zoomlabel.value_assign("  " + std::to_string(zoom_tenths()) + "0%");
}

void scripttest::report_track_press(int x)
{
    // Taking off the bar's own left makes x comparable with the thumb's left edge. With the bar at
    // 50 and the thumb at 30, a press at 90 reports "90 down" and one at 80 reports "80 up".
    const bool is_past_thumb = static_cast<double>(x) - qvhscrollbar1.left > qvhscrollbar1.Image1.left;
    ceditbox2.value_assign(host::number_text(x) + (is_past_thumb ? " down" : " up"));
}

} // namespace forms
