// The usual form: a page set with tabs, and below it one row that belongs to every page.
#pragma once

#include "host/ui/form.h"
#include "quorframe/layout/row.h"

namespace quorframe {

struct PageDesign {
    std::string caption;
    // The names of the page buttons. The first page has no "<-- Prev", the last no "Next -->".
    std::string previous_button = "prevbutton";
    std::string next_button = "nextbutton";
};

/// Adds `qvpageset1`, which fills the form down to its bottom row, and answers the frame that holds the pages. The
/// page buttons stand at the right end of each page's bottom row, and come last in its tab order.
ui::PageFrame& add_pages(ui::Form& form, const std::vector<PageDesign>& pages);

/// The last row of a form or a page.
Row bottom_row(ui::Control& holder);

/// What lies within the margins of a page, above its bottom row.
ui::Rect content_area(const ui::Page& page);

/// The height of a form whose pages have a content area of that height.
constexpr int form_height_for(int content_height)
{
    const int bottom_row_height = grid::margin + grid::row_height + grid::margin;
    const int page_height = grid::margin + content_height + bottom_row_height;
    return grid::margin + ui::theme::tab_height + page_height + 1 + bottom_row_height;
}

/// The width of a form whose pages have a content area of that width.
constexpr int form_width_for(int content_width)
{
    return content_width + 4 * grid::margin + 2;
}

} // namespace quorframe
