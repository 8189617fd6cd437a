/*
 * Builds the page where the text is typed and its measurements are shown: a text area on the left,
 * six captioned number boxes on the right and a button that starts the measuring. The boxes are
 * kept in the order in which they were added, and show_measures relies on that order alone to put
 * each number in its place.
 */
#include "sourcetree/texttest/text_page.h"

#include "quorframe/layout/pages.h"
#include "sourcetree/drawing/boxes.h"
#include "sourcetree/drawing/code_boxes.h"
#include "sourcetree/texttest/measures.h"

namespace forms {

using namespace quorframe;

TextPage::TextPage(ui::Page& page)
{
    const CaptionedBox results[] = {
        {"clabel2", "ceditbox2", "     X", "Measured bounding box - X Coordinate"},
        {"clabel1", "ceditbox3", "     Y", "Measured bounding box - Y Coordinate"},
        {"clabel3", "ceditbox4", " Height", "Measured bounding box - Height"},
        {"clabel4", "ceditbox5", " Width", "Measured bounding box - Width"},
        {"clabel5", "ceditbox6", " Points",
         "Measured bounding box - The number of characters that actually fit into the bounding box"},
        {"clabel6", "ceditbox7", "  Lines",
         "Measured bounding box - the number of lines that can fit into the bouding box"},
    };
    constexpr int results_width = box_caption_width + grid::gap + grid::number_width;

    // The right column's width is fixed by its captions and number boxes; the text gets what
    // remains after that and the gutter.
    const Column left(page, text_pages::content_width - Column::gutter - results_width, "Text");
    text_ = &place_text_area(page, "ceditbox1", left.rest(), "");

    Column right = left.next("Measured Size");
    for (const CaptionedBox& result : results) {
        Row row = right.row();
        results_.push_back(&add_captioned_box(row, result));
    }
    bottom_row(page).button("ccmndbtn1", grid::button_width, "Measure Size", "Measure the text as it would be drawn",
                            "form.measuretext()");
}

void TextPage::reset() const
{
    text_->value_assign("");
    empty_boxes(results_);
}

void TextPage::show_measures(const classes::gdigraphics& graphics) const
{
    const auto& box = graphics.string_boundingbox;
    const double characters = graphics.string_measure_codepointsfitted;
    const double lines = graphics.string_measure_linesfilled;
    auto result = results_.begin();
    // The numbers must stand in the order of `results` in the constructor, height before width. A
    // box added there without a number here stays as it was; a number without a box would run past
    // the end of results_.
    for (const double number : {box.x1(), box.y1(), box.h(), box.w(), characters, lines})
        show_number(**result++, number);
}

} // namespace forms
