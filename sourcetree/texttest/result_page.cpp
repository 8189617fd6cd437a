/*
 * Lays out the page that shows the drawn bitmap beside a selector for its background colour.
 * lay_out() returns a struct holding the image inside the picture view, the selector and its cycle
 * button.
 */
#include "sourcetree/texttest/result_page.h"

#include "quorframe/layout/pages.h"
#include "sourcetree/drawing/code_boxes.h"
#include "sourcetree/texttest/measures.h"

namespace forms {

using namespace quorframe;

ResultPage ResultPage::lay_out(ui::Page& page)
{
    constexpr int colour_width = box_caption_width + grid::gap + grid::span(3, grid::number_width);
    const Column left(page, text_pages::content_width - Column::gutter - colour_width, "Result");
    const ui::Rect area = left.rest();
    // One pixel is left free on each side for the frame: an area 500 by 300 leaves 498 by 298.
    const ui::Rect within_frame{area.left + 1, area.top + 1, area.width - 2, area.height - 2};
    ccimage& view = place_picture_view(page, "ccimage1", within_frame, "The bitmap or no content");

    Column right = left.next("Background");
    // Five swatch rows leave room for five buttons, of which one is used here.
    auto design = bitmap_colour_design(box_caption_width, 5);
    design.label_name = "clabel3";
    // The order is fixed: red, green, blue, and the swatch last.
    design.box_names = {"ceditbox7", "ceditbox8", "ceditbox9", "ceditbox10"};
    ColourSelector background(right, design);
    ccmndbtn& cycle = background.add_button("ccmndbtn8", "White", "Color Random Or Black", "form.color_random()");

    bottom_row(page)
        .skip_to_end(grid::button_width)
        .button("ccmndbtn1", grid::button_width, "View Results", "Draw the text and view the result",
                "form.view_results()");
    return {view.Image1, background, cycle};
}

void ResultPage::reset() const
{
    background.set(white);
    picture.set_picture("");
}

} // namespace forms
