#include "host/ui/buttons.h"

#include "host/core/class_info.h"

#include <algorithm>

namespace ui {

namespace {

constexpr int most_buttons = 99;
constexpr int button_spacing = 4;

} // namespace

const host::ClassInfo& Button::info()
{
    static const auto info = host::describe<Button, TextControl>("button")
                                 .property("caption", &Button::caption)
                                 .property("autosize", &Button::autosize)
                                 .property("wordwrap", &Button::wordwrap);
    return info;
}

void Button::Click()
{
    TextControl::Click();
    auto* group = dynamic_cast<ButtonGroup*>(parent());
    if (!group)
        return;
    if (const int number = group->number_of(*this); group->value() != number)
        group->enter(number);
    group->Click();
}

const host::ClassInfo& CommandButton::info()
{
    static const auto info = host::describe<CommandButton, Button>("commandbutton")
                                 .property("picture", &CommandButton::picture)
                                 .property("downpicture", &CommandButton::downpicture)
                                 .property("disabledpicture", &CommandButton::disabledpicture)
                                 .property("default", &CommandButton::default_)
                                 .property("cancel", &CommandButton::cancel)
                                 .stored({"scrollbars"}, 0);
    return info;
}

const host::ClassInfo& OptionButton::info()
{
    static const auto info =
        host::describe<OptionButton, Button>("optionbutton").read_only("value", [](OptionButton& self) {
            return self.is_chosen() ? 1 : 0;
        });
    return info;
}

bool OptionButton::is_chosen() const
{
    const auto* group = dynamic_cast<const ButtonGroup*>(parent());
    return group && group->value() == group->number_of(*this);
}

const host::ClassInfo& CheckBox::info()
{
    static const auto info = host::describe<CheckBox, Input>("checkbox").property("caption", &CheckBox::caption);
    return info;
}

void CheckBox::toggle()
{
    const host::Running running(*this);
    enter(!checked_);
    Click();
}

bool CheckBox::store(const host::Value& value)
{
    if (!value.is_logical() && !value.is_number())
        return false;
    checked_ = !value.is_empty();
    return true;
}

const host::ClassInfo& ButtonGroup::info()
{
    static const auto info = host::describe<ButtonGroup, Input>("buttongroup")
                                 .property("borderstyle", &ButtonGroup::borderstyle)
                                 .property("buttoncount", &ButtonGroup::button_count_, &ButtonGroup::set_buttoncount);
    return info;
}

void ButtonGroup::set_buttoncount(int count)
{
    if (count < 0 || count > most_buttons)
        return host::raise_error(host::ErrorCode::bad_property_value, "buttoncount");
    for (int index = static_cast<int>(buttons_.size()); index < count; ++index) {
        Button& button = add_button(index + 1);
        button.caption = button.name;
        button.left = button_spacing;
        button.top = button_spacing + index * (theme::row_height + button_spacing);
        buttons_.push_back(&button);
    }
    for (int index = std::min(count, button_count_); index < std::ssize(buttons_); ++index)
        buttons_[static_cast<size_t>(index)]->visible = index < count;
    button_count_ = count;
}

int ButtonGroup::number_of(const Button& button) const
{
    const auto found = std::ranges::find(buttons_, &button);
    return found == buttons_.end() ? 0 : static_cast<int>(found - buttons_.begin()) + 1;
}

bool ButtonGroup::store(const host::Value& value)
{
    if (!value.is_number())
        return false;
    chosen_ = value.integer();
    for (Button* button : buttons_)
        button->refresh();
    return true;
}

const host::ClassInfo& CommandGroup::info()
{
    static const auto info = host::describe<CommandGroup, ButtonGroup>("commandgroup");
    return info;
}

const host::ClassInfo& OptionGroup::info()
{
    static const auto info = host::describe<OptionGroup, ButtonGroup>("optiongroup");
    return info;
}

} // namespace ui
