#include "quorframe/layout/row.h"

namespace quorframe {

ceditbox& place_text_area(ui::Control& holder, std::string name, ui::Rect bounds, std::string help)
{
    auto& area = place<ceditbox>(holder, std::move(name), bounds, std::move(help));
    area.multilinebox = true;
    area.myselectallonfocus = false;
    return area;
}

ccimage& place_picture_view(ui::Control& holder, std::string name, ui::Rect bounds, std::string help)
{
    auto& frame = holder.add<ui::Shape>(name + "frame");
    frame.move({bounds.left - 1, bounds.top - 1, bounds.width + 2, bounds.height + 2});
    frame.backcolor = ui::theme::backdrop;

    auto& view = place<ccimage>(holder, std::move(name), bounds, std::move(help));
    view.tabstop = false;
    view.Image1.move({0, 0, bounds.width, bounds.height});
    return view;
}

clabel& Row::label(std::string name, int width, std::string caption, std::string help)
{
    auto& label = place<clabel>(holder_, std::move(name), next(width), std::move(help));
    label.tabstop = false;
    label.Label1.caption = std::move(caption);
    label.Label1.alignment = ui::Alignment::right;
    label.Label1.backstyle = ui::BackStyle::transparent;
    return label;
}

ccmndbtn& Row::button(std::string name, int width, std::string caption, std::string help, std::string command)
{
    auto& button = place<ccmndbtn>(holder_, std::move(name), next(width), std::move(help));
    button.Command1.caption = std::move(caption);
    button.mykccommand = std::move(command);
    return button;
}

ceditbox& Row::text_box(std::string name, int width, std::string help, std::string command)
{
    auto& box = place<ceditbox>(holder_, std::move(name), next(width), std::move(help));
    box.Edit1.scrollbars = ui::ScrollBars::none;
    box.myichangecommand = std::move(command);
    return box;
}

ceditbox& Row::number_box(std::string name, int width, std::string help, std::string command)
{
    ceditbox& box = text_box(std::move(name), width, std::move(help), std::move(command));
    box.Edit1.alignment = ui::Alignment::right;
    box.Edit1.disabledbackcolor = ui::theme::track;
    return box;
}

ccheckbox& Row::check_box(std::string name, int width, std::string caption, std::string help, std::string command)
{
    auto& box = place<ccheckbox>(holder_, std::move(name), next(width), std::move(help));
    box.Check1.caption = std::move(caption);
    box.Check1.backstyle = ui::BackStyle::transparent;
    box.myichangecommand = std::move(command);
    return box;
}

ccombotype0& Row::list(std::string name, int width, std::string help, std::string command)
{
    auto& list = place<ccombotype0>(holder_, std::move(name), next(width), std::move(help));
    list.myichangecommand = std::move(command);
    return list;
}

ceditbox& Row::display(std::string name, int width, std::string help, ui::Alignment alignment)
{
    ceditbox& box = text_box(std::move(name), width, std::move(help));
    box.tabstop = false;
    box.Edit1.readonly = true;
    box.Edit1.alignment = alignment;
    box.Edit1.backcolor = ui::theme::track;
    return box;
}

Row& Row::skip(int width)
{
    left_ += width + grid::gap;
    return *this;
}

Row& Row::skip_to_end(int width)
{
    left_ = holder_.bounds().width - grid::margin - width;
    return *this;
}

ui::Rect Row::next(int width)
{
    const ui::Rect bounds{left_, top_, width, grid::row_height};
    skip(width);
    return bounds;
}

} // namespace quorframe
