#include "quorframe/layout/column.h"

#include "quorframe/layout/pages.h"

namespace quorframe {

Column::Column(ui::Page& page, int left, int width, std::string heading) : page_(page), left_(left), width_(width)
{
    constexpr int heading_height = grid::row_height - 4;
    const std::string name = "heading" + std::to_string(left);

    auto& label = page.add<ui::Label>(name);
    label.move({left, grid::row_top(0), width, heading_height});
    label.caption = std::move(heading);
    label.fontbold = true;
    label.forecolor = ui::theme::ink;
    label.backstyle = ui::BackStyle::transparent;

    page.add<ui::Shape>(name + "rule").move({left, grid::row_top(0) + heading_height, width, 1});
}

Column Column::next(std::string heading, std::optional<int> width) const
{
    const int left = left_ + width_ + gutter;
    return {page_, left, width.value_or(page_.bounds().width - grid::margin - left), std::move(heading)};
}

Row Column::row(std::string label_name, int label_width, std::string caption, std::string help)
{
    Row labelled = row();
    labelled.label(std::move(label_name), label_width, std::move(caption), std::move(help));
    return labelled;
}

ui::Rect Column::rest() const
{
    const ui::Rect content = content_area(page_);
    const int top = grid::row_top(last_row_ + 1);
    return {left_, top, width_, content.top + content.height - top};
}

} // namespace quorframe
