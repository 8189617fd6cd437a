/*
 * Turns the groups of boxes on the form's pages into a bitmap of lines and rectangles, saves it
 * and shows it. The methods that take a group number go through select(), which also remembers the
 * group for groupcontrols(). view_results() does all the drawing in one call: it creates the four
 * GDI+ objects, clears the background, draws the groups that yield a figure, saves the file and
 * uncreates the objects. Figures are read anew from the controls each time.
 */
#include "sourcetree/drawandfilltest/drawandfilltest.h"

#include "host/core/class_info.h"

namespace forms {

const host::ClassInfo& drawandfilltest::info()
{
    using Self = drawandfilltest;
    static const auto info = host::describe<Self, DrawingForm>("drawandfilltest")
                                 .read_only("groupcontrols", &Self::groupcontrols)
                                 .method("select_group", &Self::select_group)
                                 .method("set_mode", &Self::set_mode)
                                 .method("coord_random", &Self::coord_random)
                                 .method("color_group", &Self::color_group)
                                 .method("group_clear", &Self::group_clear)
                                 .method("form_clear", &Self::form_clear)
                                 .method("color_random", &Self::color_random)
                                 .method("color_show", &Self::color_show)
                                 .method("view_results", &Self::view_results)
                                 .method("show_error", &Self::show_error);
    return info;
}

drawandfilltest::drawandfilltest()
    : DrawingForm({"Test For Lines, Rectangles And Fills",
                   quorframe::form_width_for(DrawAndFillControls::content_width),
                   quorframe::form_height_for(DrawAndFillControls::content_height), test_status_text})
{
    name = "LineRect";
}

void drawandfilltest::Init()
{
    form_clear();
    // form_clear() leaves the background alone, so white is set here separately.
    controls_.result.background.set(white);
}

host::Array drawandfilltest::groupcontrols() const
{
    std::vector<host::Value> references;
    for (quorframe::qvbase* control : selected_->controls())
        references.emplace_back(*control);
    return host::Array::of(std::move(references));
}

// A number out of range raises a host error and leaves the earlier selection standing, so callers
// with an unchecked number must test for null. Group 1 is element 0. The pointer stays good
// because controls_ is const and its vector cannot grow.
const FigureGroup* drawandfilltest::select(int number)
{
    if (number < 1 || number > group_count()) {
        host::raise_error(host::ErrorCode::bad_argument, "group");
        return nullptr;
    }
    selected_ = &controls_.groups[static_cast<size_t>(number - 1)];
    return selected_;
}

void drawandfilltest::set_mode(int number, std::string_view mode)
{
    const FigureGroup* group = select(number);
    // By now the group is selected, even when the mode is unknown and nothing else changes.
    if (group && (mode == "line" || mode == "rect"))
        group->set_kind(mode == "line" ? Figure::Kind::line : Figure::Kind::rectangle);
}

void drawandfilltest::coord_random(int number)
{
    if (const FigureGroup* group = select(number))
        group->choose_random_coordinates();
}

void drawandfilltest::color_group(int number)
{
    if (const FigureGroup* group = select(number))
        group->switch_colour();
}

void drawandfilltest::group_clear(int number)
{
    if (const FigureGroup* group = select(number))
        group->clear();
}

void drawandfilltest::form_clear()
{
    for (int number = 1; number <= group_count(); ++number) {
        // Clearing a group leaves its kind, so that is reset as well. Both calls select the group,
        // which leaves the last one selected after the loop.
        set_mode(number, "line");
        group_clear(number);
    }
    controls_.errors.clear();
    controls_.last_group.value_assign("");
}

void drawandfilltest::color_random()
{
    controls_.result.background.cycle(controls_.result.background_button, "?", host::number_text);
}

void drawandfilltest::view_results()
{
    name_bitmap_file();
    if (!create_objects())
        return release_drawing_objects();

    gdigraphics1.gdip_clear(argb_of(controls_.result.background.colour()));
    for (int number = 1; number <= group_count(); ++number) {
        controls_.last_group.value_assign(host::whole_text(number));
        // The loop stays within 1 to group_count(), so select() cannot return null here. A group
        // with a blank coordinate or pen width gives no figure and is passed over.
        if (const auto figure = select(number)->figure())
            draw(*figure);
    }

    gdiimage_bmp1.saveasbitmap(bitmap_filename);
    check(gdiimage_bmp1);
    controls_.result.picture.set_picture(bitmap_filename);

    // The graphics object was made from the bitmap's handle, so it goes before the bitmap.
    for (auto* object : std::array<classes::gdiobject*, 4>{&gdigraphics1, &gdiimage_bmp1, &gdipen1, &gdibrush_solid1}) {
        object->uncreate();
        check(*object);
    }
}

bool drawandfilltest::check(classes::gdiobject& object)
{
    // A success leaves the boxes as they are, so an error from an earlier call stays in view.
    if (!object.succeeded())
        show_error(object);
    return object.succeeded();
}

bool drawandfilltest::create_objects()
{
    // The bitmap comes first because the graphics object is made from its handle. Pen and brush
    // start with colour 0, and draw() sets the figure's own.
    gdiimage_bmp1.create(DrawAndFillControls::bitmap_height, DrawAndFillControls::bitmap_width);
    if (!check(gdiimage_bmp1))
        return false;
    gdigraphics1.createfromimage(gdiimage_bmp1.gdihandle());
    if (!check(gdigraphics1))
        return false;
    gdipen1.create(0, 1, GDIPLUS_Unit_UnitPixel);
    if (!check(gdipen1))
        return false;
    gdibrush_solid1.obj_brushcolor_set(0);
    gdibrush_solid1.create();
    return check(gdibrush_solid1);
}

void drawandfilltest::draw(const Figure& figure)
{
    const uint32_t argb = argb_of(figure.colour);
    // For a line from (10, 20) to (110, 60), third and fourth are 110 and 60; for a rectangle they
    // are its height and then its width.
    const auto [x, y, third, fourth] = figure.coordinates;
    gdipen1.gdi_pencolor = argb;
    gdipen1.gdi_penwidth = figure.pen_width;
    if (figure.kind == Figure::Kind::line)
        gdigraphics1.draw_line(gdipen1.gdihandle(), x, y, third, fourth);
    else
        gdigraphics1.draw_rectangle(gdipen1.gdihandle(), x, y, third, fourth);
    check(gdigraphics1);

    if (figure.is_filled) {
        gdibrush_solid1.gdi_setsolidfillcolor(argb);
        gdigraphics1.fill_rectangle(gdibrush_solid1.gdihandle(), x, y, third, fourth);
    }
}

} // namespace forms
