#include "quorframe/layout/pages.h"

#include "quorframe/qvpageset.h"

namespace quorframe {

namespace {

int bottom_row_top(const ui::Control& holder)
{
    return holder.bounds().height - grid::margin - grid::row_height;
}

ui::Rect above_bottom_row(const ui::Control& holder)
{
    return {grid::margin, grid::margin, holder.bounds().width - 2 * grid::margin,
            bottom_row_top(holder) - 2 * grid::margin};
}

void add_page_button(Row& row, const std::string& name, std::string caption, int target)
{
    const std::string command = "form.qvpageset1.Pageframe1.activepage = " + std::to_string(target);
    row.button(name, grid::button_width, std::move(caption), "Switch page", command).tabindex = 1;
}

} // namespace

ui::PageFrame& add_pages(ui::Form& form, const std::vector<PageDesign>& pages)
{
    auto& frame = place<qvpageset>(form, "qvpageset1", above_bottom_row(form), "Choose a page or command").Pageframe1;
    const int count = static_cast<int>(pages.size());
    frame.tabs = true;
    frame.set_pagecount(count);

    int number = 0;
    for (const PageDesign& design : pages) {
        ui::Page& page = frame.page(++number);
        page.caption = design.caption;
        Row row = bottom_row(page);
        if (number > 1)
            add_page_button(row.skip_to_end(grid::span(2, grid::button_width)), design.previous_button, "<-- Prev",
                            number - 1);
        if (number < count)
            add_page_button(row.skip_to_end(grid::button_width), design.next_button, "Next -->", number + 1);
    }
    return frame;
}

Row bottom_row(ui::Control& holder)
{
    return {holder, bottom_row_top(holder)};
}

ui::Rect content_area(const ui::Page& page)
{
    return above_bottom_row(page);
}

} // namespace quorframe
