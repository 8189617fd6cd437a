/*
 * Builds the page that renders a script and shows its first page as an image, and keeps zoom,
 * image position and scroll bars in step. script_view() runs the engine and hands the first file
 * to bitmap_load(), which reads it, picks a zoom in fit() and ends in bitmap_show(). The zoom
 * buttons reach bitmap_show() through zoom_by(). The scroll bars work the other way round: a
 * change of their value runs a command that moves the image. The steps share zoom_tenths_ and the
 * bitmap's size, where a width of -1 stands for no page.
 */
#include "classes/penwick/scripttest/viewer_form.h"

#include "host/core/class_info.h"
#include "host/core/files.h"
#include "host/core/frontend.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace classes {

namespace {

using namespace quorframe;

// Zooms, in tenths.
constexpr int full_size = 10;
// fit() stops at 20%, while the zoom buttons go on down to 10%. This must not drop below
// smallest_zoom, or the loop in fit() could wait for a zoom that zoom_by() does not give.
constexpr int smallest_fit = 2;
constexpr int smallest_zoom = 1;

/// The left and the top of a page that has just been loaded, or zoomed.
constexpr int home_position = 1;

/// A letter page at 200 dots per inch fills this width at 60%, with a pixel to spare on each side.
constexpr int viewer_width = 1022;
constexpr int viewer_height = 403;
constexpr int bar_thickness = ThumbBar::thickness;
/// The viewer and its scroll bars lie within a line.
constexpr int viewer_corner = grid::margin + 1;
// The viewer starts one pixel inside the margin, so the 2 added here leaves one pixel for the line
// on each side.
constexpr ui::Rect framed_area{grid::margin, grid::margin, viewer_width + bar_thickness + 2,
                               viewer_height + bar_thickness + 2};

constexpr int label_width = 48;

// The frame is looked up by name, so place_picture_view() has to leave a shape called
// ccimage1frame on the page.
ccimage& place_viewer(ui::Page& page)
{
    auto& viewer = place_picture_view(page, "ccimage1", {viewer_corner, viewer_corner, viewer_width, viewer_height},
                                      "The bitmap or no content");
    // Its frame takes in the scroll bars too.
    auto& frame = static_cast<ui::Shape&>(*page.member("ccimage1frame"));
    frame.move(framed_area);
    frame.backcolor = ui::theme::track;
    viewer.backstyle = ui::BackStyle::opaque;
    viewer.backcolor = ui::theme::backdrop;
    return viewer;
}

template<class Bar>
Bar& place_bar(ui::Page& page, std::string name, ui::Rect bounds, std::string help, std::string_view command)
{
    Bar& bar = place<Bar>(page, std::move(name), bounds, std::move(help));
    bar.myichangecommand = command;
    return bar;
}

/// Answers the zoom label.
clabel& place_viewer_row(ui::Page& page)
{
    Row row = bottom_row(page);
    row.button("viewbutton", grid::button_width, "View Results", "Parse the script and view the results",
               "form.script_view()");
    row.skip(grid::button_width);
    row.button("zoomoutbutton", grid::button_width, "Zoom Out", "Zoom The Image Outward", "form.bitmap_zoomout()");
    auto& label = place<clabel>(page, "zoomlabel", row.next(grid::number_width), "Zoom Percentage");
    label.Label1.alignment = ui::Alignment::centre;
    label.Label1.backstyle = ui::BackStyle::transparent;
    row.button("zoominbutton", grid::button_width, "Zoom In", "Zoom The Image Inward", "form.bitmap_zoomin()");
    row.button("resetbutton", grid::button_width, "Reset", "Reset The Size And Position Of the Image",
               "form.bitmap_load()");
    row.button("centerbutton", grid::row_pitch, "C", "Center The Image", "form.bitmap_center()").Command1.tooltiptext =
        "Center Image";
    return label;
}

ceditbox& place_status_box(ui::Form& form)
{
    Row row = bottom_row(form);
    row.label("statuslabel", label_width, " Status", "Status Messages");
    // What is left of the row after the margins, the label, the abort button and two gaps, so that
    // the box ends before the button that place_abort_button() puts at the end of the same row.
    const int width = form.width - 2 * grid::margin - label_width - grid::button_width - 2 * grid::gap;
    return row.display("ceditbox2", width, "Status Messages", ui::Alignment::left);
}

ccmndbtn& place_abort_button(ui::Form& form)
{
    return bottom_row(form)
        .skip_to_end(grid::button_width)
        .button("abortbutton", grid::button_width, "Abort", "Abort The Current Operation", "");
}

} // namespace

const host::ClassInfo& ViewerForm::info()
{
    using Self = ViewerForm;
    static const auto info = host::describe<ViewerForm, ScriptForm>("viewerform")
                                 .property("bitmap_name", &Self::bitmap_name)
                                 .property("bitmap_width", &Self::bitmap_width)
                                 .property("bitmap_height", &Self::bitmap_height)
                                 .property("bitmap_zoom", &Self::bitmap_zoom, &Self::bitmap_zoom_assign)
                                 .property("bitmap_zoomwidth", &Self::bitmap_zoomwidth)
                                 .property("bitmap_zoomheight", &Self::bitmap_zoomheight)
                                 .property("currentleft", &Self::currentleft)
                                 .property("currenttop", &Self::currenttop)
                                 .stored({"abortnow"}, false)
                                 .method("script_view", &Self::script_view)
                                 .method("bitmap_load", &Self::bitmap_load)
                                 .method("bitmap_show", &Self::bitmap_show)
                                 .method("bitmap_zoomin", &Self::bitmap_zoomin)
                                 .method("bitmap_zoomout", &Self::bitmap_zoomout)
                                 .method("bitmap_moverightleft", &Self::bitmap_moverightleft)
                                 .method("bitmap_moveupdown", &Self::bitmap_moveupdown)
                                 .method("bitmap_center", &Self::bitmap_center);
    return info;
}

// The base is built first, so second_page() can be filled here. The references are then bound in
// the order in which the header declares them. The horizontal bar lies directly below the viewer
// and the vertical one directly to its right.
ViewerForm::ViewerForm(std::string_view status_text)
    : ScriptForm(
        {"Test Scripting Engine", form_width_for(framed_area.width), form_height_for(framed_area.height), status_text},
        "View The Script"),
      viewer(place_viewer(second_page())),
      qvhscrollbar1(place_bar<qvhscrollbar>(second_page(), "qvhscrollbar1",
                                            {viewer_corner, viewer_corner + viewer_height, viewer_width, bar_thickness},
                                            "Scroll from side to side", "form.bitmap_moverightleft()")),
      qvvscrolbar1(place_bar<qvvscrolbar>(second_page(), "qvvscrolbar1",
                                          {viewer_corner + viewer_width, viewer_corner, bar_thickness, viewer_height},
                                          "Scroll up and down", "form.bitmap_moveupdown()")),
      zoomlabel(place_viewer_row(second_page())),
      ceditbox2(place_status_box(*this)),
      abortbutton(place_abort_button(*this))
{
}

void ViewerForm::script_view()
{
    const host::Running running(*this);
    if (renderingengine1.is_rendering())
        return;
    // Tested before the stage changes, so that a blank script leaves the page as it was.
    if (host::is_blank(script()))
        return host::message_box("You must load a script before trying to render");

    show_stage(Stage::rendering);
    auto pages = host::Array::of({""});
    renderingengine1.action(pages, ceditbox1, "value", ceditbox2, *this);
    // Host arrays count from 1, so this is the first page. Without its file bitmap_name keeps its
    // old value and only the stage changes.
    if (!host::file_exists(pages[1].text()))
        return show_stage(Stage::no_page);
    bitmap_name = pages[1];
    bitmap_load();
}

void ViewerForm::report_not_opened(std::string_view reason)
{
    // The old text is saved only while no reason is shown. If "Ready" is followed by two failures
    // in a row, the second replaces the first reason, but "Ready" is still what comes back later.
    if (!tells_why_not_opened())
        status_before_ = ceditbox2.value();
    why_not_opened_ = reason;
    ceditbox2.value_assign(reason);
}

void ViewerForm::report_opened()
{
    // Text that something else has put in the box since then stays. The reason is forgotten in
    // either case.
    if (tells_why_not_opened())
        ceditbox2.value_assign(status_before_);
    why_not_opened_.reset();
}

bool ViewerForm::tells_why_not_opened()
{
    // Comparing the text, not just testing for a reason, notices when another message has replaced
    // it.
    return why_not_opened_ && ceditbox2.value() == host::Value(*why_not_opened_);
}

void ViewerForm::bitmap_load()
{
    if (host::file_exists(bitmap_name.text()))
        read_picture();
    // Reset can run this during a rendering, and the rendering stage must then stay up.
    if (!renderingengine1.is_rendering())
        show_stage(has_page() ? Stage::page : Stage::no_page);
    if (!has_page())
        return;

    // The position and the full size are set before fit(), because each zoom step in there keeps
    // the image's current top. The last bitmap_show() is needed for a page that fits at once, when
    // fit() takes no step.
    currentleft = currenttop = home_position;
    viewer.Image1.move({home_position, home_position, bitmap_width, bitmap_height});
    viewer.Image1.stretch = ui::Stretch::stretch;
    fit();
    bitmap_show();
}

void ViewerForm::read_picture()
{
    viewer.Image1.set_picture(bitmap_name.text());
    const ui::Picture& picture = viewer.Image1.shown_picture();
    // An empty picture gives -1, which makes has_page() false and stops the other steps.
    bitmap_width = picture.empty() ? -1 : picture.width();
    bitmap_height = picture.empty() ? -1 : picture.height();
}

// Starts at full size and goes down a tenth at a time until one of the two dimensions fits. A page
// of 1700 by 2200 stops at six tenths: 1020 is within 1022, though the height of 1320 still
// exceeds 403 and has to be scrolled. Each step goes through bitmap_zoomout(), so the image is
// shown again every time.
void ViewerForm::fit()
{
    set_zoom(full_size);
    while (zoom_tenths_ > smallest_fit && zoomed(bitmap_height) > viewer.height && zoomed(bitmap_width) > viewer.width)
        bitmap_zoomout();
}

void ViewerForm::bitmap_zoom_assign(double zoom)
{
    // 0.64 becomes 6 tenths, and 0.02 is raised to 1. Only the tenths change here: the zoomed size
    // and the image follow with the next zoom step.
    zoom_tenths_ = std::max(host::whole(std::round(zoom * full_size)), smallest_zoom);
}

void ViewerForm::zoom_by(int tenths)
{
    if (!has_page())
        return;
    // The sum is taken as a double, so that adding to a very large zoom cannot overflow an int.
    set_zoom(std::max(host::whole(static_cast<double>(zoom_tenths_) + tenths), smallest_zoom));
    // A zoom goes back to the left edge but keeps the height at which the image stands.
    currentleft = home_position;
    currenttop = viewer.Image1.top.get();
    bitmap_show();
}

void ViewerForm::set_zoom(int tenths)
{
    // The tenths come first, since zoomed() reads them for both lengths.
    zoom_tenths_ = tenths;
    bitmap_zoomwidth = zoomed(bitmap_width);
    bitmap_zoomheight = zoomed(bitmap_height);
}

double ViewerForm::zoomed(double length) const
{
    // Dividing last keeps 1700 at seven tenths from coming out just below 1190.
    return std::trunc(length * zoom_tenths_ / full_size);
}

void ViewerForm::bitmap_show()
{
    if (!has_page())
        return;
    viewer.Image1.move(
        {currentleft.integer(), currenttop.integer(), bitmap_zoomwidth.integer(), bitmap_zoomheight.integer()});
    bitmap_hscrolldirection = set_up(qvhscrollbar1, bitmap_zoomwidth.number(), viewer.width);
    bitmap_vscrolldirection = set_up(qvvscrolbar1, bitmap_zoomheight.number(), viewer.height);
    viewer.visible = true;
    // Comes last, so that a subclass finds the image and both bars already set.
    after_show();
}

// The range is the distance between the two lengths, whichever is longer. A zoomed height of 1320
// in a viewer of 403 gives a maximum of 917, a large change of 91, a small change of 18 and
// direction -1. A zoomed width of 1020 in 1022 gives a maximum of 2 and direction +1.
int ViewerForm::set_up(qvscrollbar& bar, double zoomed_length, int viewer_length) const
{
    // Each of these settings would run the command, and move the image.
    std::string command = std::exchange(bar.myichangecommand, {});
    bar.scrollbarmax_assign(std::abs(zoomed_length - viewer_length));
    bar.largechange_assign(std::trunc(bar.scrollbarmax() / 10));
    bar.smallchange_assign(std::trunc(bar.largechange() / 5));
    bar.value_assign(zoomed(bar.value().number()));
    bar.myichangecommand = std::move(command);
    return zoomed_length < viewer_length ? 1 : -1;
}

void ViewerForm::bitmap_moverightleft()
{
    // The bar's value is not negative in its range, so the direction supplies the sign: with -1, a
    // value of 300 puts the left edge at -300 and brings the right part of the page into view.
    viewer.Image1.left = host::whole(qvhscrollbar1.value().number() * bitmap_hscrolldirection);
}

void ViewerForm::bitmap_moveupdown()
{
    // At the maximum of 917 the top is -917, and a page 1320 high then ends exactly at the
    // viewer's lower edge, 403.
    viewer.Image1.top = host::whole(qvvscrolbar1.value().number() * bitmap_vscrolldirection);
}

void ViewerForm::bitmap_center()
{
    // The image is not moved here: setting each value runs the bar's command, which does it. A
    // maximum of 917 gives 458, so the top goes to -458.
    qvhscrollbar1.value_assign(std::trunc(qvhscrollbar1.scrollbarmax() / 2));
    qvvscrolbar1.value_assign(std::trunc(qvvscrolbar1.scrollbarmax() / 2));
}

} // namespace classes
