/*
 * Places the form's controls on four pages and a footer, and returns references to those the form
 * works with later. The first three pages hold the figure groups, and the fourth the background
 * colour, the picture and the button that draws. The page titles, the number of group pages and
 * the result page's number must agree.
 */
#include "sourcetree/drawandfilltest/layout.h"

namespace forms {

using namespace quorframe;

namespace {

using Controls = DrawAndFillControls;

// Numbers run on over the pages, so page 2 starts with group 6. Each group lands at index number -
// 1, where the form's select() looks for it.
std::vector<FigureGroup> lay_out_groups(const ui::PageFrame& pages)
{
    constexpr int group_pages = 3;
    constexpr int groups_a_page = 5;
    std::vector<FigureGroup> groups;
    int number = 0;
    for (int page = 1; page <= group_pages; ++page) {
        Column kinds(pages.page(page), FigureGroup::kind_width, "Figure");
        Column coordinates = kinds.next("Position", FigureGroup::coordinates_width);
        Column pens = coordinates.next("Pen And Fill");
        for (int place = 1; place <= groups_a_page; ++place)
            groups.emplace_back(++number, kinds.row(), coordinates.row(), pens.row());
    }
    return groups;
}

Controls::Result lay_out_result_page(ui::Page& page)
{
    Column left(page, (Controls::content_width - Column::gutter) / 2, "Background");
    ColourSelector background(left, bitmap_colour_design(box_caption_width, 3));
    ccmndbtn& button = background.add_button("colorbutton", "White", "Color Random Or Black", "form.color_random()");

    const ui::Rect area = left.next("Result").rest();
    const ui::Rect picture{area.left + 1, area.top + 1, Controls::bitmap_width, Controls::bitmap_height};
    bottom_row(page)
        .skip_to_end(grid::button_width)
        .button("viewbutton", grid::button_width, "View Results", "View the results of drawing lines and rectangles",
                "form.view_results()");
    return {background, button, place_picture_view(page, "ccimage1", picture, "The bitmap or no content").Image1};
}

} // namespace

DrawAndFillControls DrawAndFillControls::lay_out(ui::Form& form)
{
    const ui::PageFrame& pages = add_pages(form, {{"Define Lines Or Rectangles (1)"},
                                                  {"Define More Lines And Rectangles (2)"},
                                                  {"Define Still More Lines And Rectangles (3)"},
                                                  {"Execute And View The Results (4)"}});
    Row footer = bottom_row(form);
    // Braces evaluate from left to right, so add_footer() has placed its boxes and moved the row
    // past them before the Group box is added.
    return {lay_out_groups(pages), lay_out_result_page(pages.page(4)), add_footer(footer, object_box()),
            add_captioned_box(footer, {"clabel4", "ceditbox4", " Group", "Last Error Group"})};
}

} // namespace forms
