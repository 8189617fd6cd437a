#include "sourcetree/basictest/layout.h"

#include "sourcetree/basictest/settings.h"

namespace forms {

using namespace quorframe;

namespace {

using Controls = BasicTestControls;

constexpr int half_width = (Controls::content_width - Column::gutter) / 2;
constexpr int picture_width = Controls::bitmap_side + 2;
/// Of the two columns beside the picture.
constexpr int side_width = (Controls::content_width - picture_width - 2 * Column::gutter) / 2;
constexpr int label_width = 96;
constexpr int colour_label_width = 44;
constexpr int small_button_width = 64;
constexpr int number_width = grid::number_width;

Controls::Bitmap lay_out_bitmap_page(ui::Page& page)
{
    Column commands(page, side_width, "Bitmap");
    Column codes = commands.next("Last Operation", side_width);
    const ui::Rect area = codes.next("Picture").rest();
    const ui::Rect picture{area.left + 1, area.top + 1, Controls::bitmap_side, Controls::bitmap_side};

    const auto button = [&](const char* name, const char* caption, const char* help, const char* command) -> auto&
    {
        return commands.row().button(name, side_width, caption, help, command);
    };
    const auto box = [&](const std::string& name, const char* caption, const char* help) -> auto&
    {
        Row row = codes.row();
        return add_captioned_box(
            row, {name + "label", name + "box", caption, help, side_width - box_caption_width - grid::gap});
    };
    return {button("createbutton", "Create Bitmap", "Create a bitmap object", "form.bitmap_create()"),
            button("viewbutton", "View Bitmap", "View a bitmap", "form.bitmap_view()"),
            button("disposebutton", "Dispose Bitmap", "Dispose of a bitmap object", "form.bitmap_dispose()"),
            {box("errors", " Errors", "Errors in the last operation"), box("status", " Status", "GDI+ status code"),
             box("handle", " Handle", "GDI+ object handle")},
            place_picture_view(page, "ccimage1", picture, "The bitmap or no content").Image1};
}

void lay_out_graphics_page(ui::Page& page)
{
    Column commands(page, side_width, "Graphics Object");
    commands.row().button("createbutton", side_width, "Create", "Create a graphics object on the bitmap",
                          "form.graphics_create()");
    commands.row().button("disposebutton", side_width, "Dispose", "Dispose of the graphics object",
                          "form.graphics_delete()");

    Column notes = commands.next("What It Does");
    int number = 0;
    for (const char* line :
         {"The graphics object draws on the bitmap, so create the bitmap on page 1 first.",
          "Pages 3 and 4 read and change its settings.", "The boxes below the pages show how its last call went."}) {
        const int width = notes.rest().width;
        clabel& note = notes.row().label("note" + std::to_string(++number), width, line, "");
        note.Label1.alignment = ui::Alignment::left;
    }
}

Controls::Setting lay_out_setting(Row row, const GraphicsSetting& setting)
{
    const std::string name = setting.name;
    const std::string help = setting.help;
    row.label(name + "label", label_width, setting.caption, help);
    ceditbox& input = row.number_box(name + "input", number_width, help);
    row.button(name + "set", small_button_width, "Set", "Set " + help, "form.set_" + name + "()");
    ceditbox& output = row.display(name + "output", number_width, help);
    row.button(name + "get", small_button_width, "Get", "Get " + help, "form.get_" + name + "()");
    return {input, output};
}

std::vector<Controls::Setting> lay_out_settings_page(ui::Page& page)
{
    constexpr size_t in_first_column = 5;
    Column first(page, half_width, "Compositing And Page");
    Column second = first.next("Pixels And Text");
    std::vector<Controls::Setting> rows;
    rows.reserve(graphics_settings.size());
    for (const GraphicsSetting& setting : graphics_settings)
        rows.push_back(lay_out_setting((rows.size() < in_first_column ? first : second).row(), setting));
    return rows;
}

ceditbox& lay_out_resolution(Row row, const std::string& name, const char* caption, const char* help)
{
    row.label(name + "label", label_width, caption, help);
    ceditbox& output = row.display(name + "output", grid::span(2, number_width), help);
    row.button(name + "get", number_width, "Get", help, "form.get_" + name + "()");
    return output;
}

Controls::Pair lay_out_origin(Row row)
{
    const char* help = "Get X, Y Of The Rendering Origin";
    row.label("originlabel", label_width, "  Render Orgn", help);
    const Controls::Pair boxes{row.display("originxoutput", number_width, help),
                               row.display("originyoutput", number_width, help)};
    row.button("originget", number_width, "Get", help, "form.get_renderingorigin()");
    return boxes;
}

Controls::Pair lay_out_new_origin(Row row)
{
    row.skip(label_width);
    const Controls::Pair boxes{row.number_box("originxinput", number_width, "New X Of The Rendering Origin"),
                               row.number_box("originyinput", number_width, "New Y Of The Rendering Origin")};
    row.button("originset", number_width, "Set", "Set X, Y Of The Rendering Origin", "form.set_renderingorigin()");
    return boxes;
}

ColourSelector lay_out_proposed_colour(Column& column)
{
    ColourSelector selector(column, bitmap_colour_design(colour_label_width, 3));
    selector.add_button("whitebutton", "White", "Color White", "form.color_white()");
    selector.add_button("blackbutton", "Black", "Color Black", "form.color_black()");
    selector.add_button("randombutton", "?", "Color Random", "form.color_random()");
    return selector;
}

/// A button that passes the colour on, and below it a swatch of what has arrived.
ceditbox& lay_out_colour_step(Column& column, const std::string& name, const char* caption, const char* help,
                              const char* command, const char* swatch_help)
{
    const int width = column.rest().width;
    column.row().button(name + "button", width, caption, help, command);
    ceditbox& swatch = column.row().display(name + "swatch", width, swatch_help);
    swatch.Edit1.backcolor = black;
    return swatch;
}

Controls::Complex lay_out_complex_page(ui::Page& page)
{
    constexpr int three_boxes = grid::gap + grid::span(3, number_width);
    Column left(page, label_width + three_boxes, "Resolution And Origin");
    Column middle = left.next("Paint", colour_label_width + three_boxes);
    Column right = middle.next("Apply");
    return {{lay_out_resolution(left.row(), "dpix", "        DpiX", "Get X Dots Per Inch"),
             lay_out_resolution(left.row(), "dpiy", "        DpiY", "Get Y Dots Per Inch")},
            lay_out_origin(left.row()),
            lay_out_new_origin(left.row()),
            lay_out_proposed_colour(middle),
            lay_out_colour_step(right, "object", "Set Color Obj", "Set The Color Object To The Propsed Color",
                                "form.set_colorobject()", "The Color Of The Color Object"),
            lay_out_colour_step(right, "pixel", "Set Bmp Color", "Set The Bitmap To A Color From The Color Object",
                                "form.set_bitmapcolor()", "The Color Read Back From The Bitmap")};
}

} // namespace

BasicTestControls BasicTestControls::lay_out(ui::Form& form)
{
    const ui::PageFrame& pages = add_pages(form, {{"Create/Save/View Bitmap (1)"},
                                                  {"Create And Dispose Of Graphics Object (2)"},
                                                  {"Get/Set Properties (3)"},
                                                  {"Complex Properties And Functions (4)"}});
    lay_out_graphics_page(pages.page(2));
    Row footer = bottom_row(form);
    return {lay_out_bitmap_page(pages.page(1)), lay_out_settings_page(pages.page(3)),
            lay_out_complex_page(pages.page(4)),
            add_footer(footer, {"clabel3", "ceditbox3", " Handle", "Graphics Object Handle"})};
}

} // namespace forms
