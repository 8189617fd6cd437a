#include "quorframe/composite.h"

#include "host/ui/buttons.h"

namespace quorframe {

void Composite::take_as_inner(ui::Control& inner)
{
    inner_ = &inner;
    filled_ = {0, 0, width, height};
    inner.move(filled_);
    show_help_over(inner);
}

ui::Label& Composite::add_caption()
{
    caption_ = &add<ui::Label>("Label1");
    caption_->caption = "Label";
    caption_->move({});
    show_help_over(*caption_);
    return *caption_;
}

void Composite::Resize()
{
    if (inner_->left == 0 && inner_->width == filled_.width)
        inner_->width = width;
    if (inner_->top == 0 && inner_->height == filled_.height)
        inner_->height = height;
    filled_ = {0, 0, width, height};
}

void Composite::enabled_assign(bool enabled)
{
    qvbase::enabled_assign(enabled);
    if (caption_)
        caption_->enabled = enabled;
    if (const auto* group = dynamic_cast<ui::ButtonGroup*>(inner_)) {
        for (ui::Button* button : group->buttons())
            button->enabled = enabled;
    }
    inner_->enabled = enabled;
}

host::Value Composite::setup(std::string_view script_name, std::string_view file)
{
    if (!qvbase::setup(script_name, file).logical())
        return 1;
    finish_setup();
    return 0;
}

} // namespace quorframe
