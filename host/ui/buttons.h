// Controls that the user presses, and groups of them.
#pragma once

#include "host/ui/input.h"

namespace ui {

class Button : public TextControl {
    PUBLISHED_CLASS
public:
    Property<std::string> caption{this};
    Property<bool> autosize{this};
    Property<bool> wordwrap{this};

    bool takes_focus() const override { return true; }
    /// In a group, the click chooses this button and becomes the group's.
    void Click() override;
};

class CommandButton : public Button {
    PUBLISHED_CLASS
public:
    /// Picture files. Without a caption, a picture as large as the button is all that it shows.
    Property<std::string> picture{this};
    Property<std::string> downpicture{this};
    Property<std::string> disabledpicture{this};
    /// Enter, or Escape, clicks it from anywhere on its form.
    Property<bool> default_{this};
    Property<bool> cancel{this};
};

class OptionButton : public Button {
    PUBLISHED_CLASS
public:
    bool is_chosen() const;
};

class CheckBox : public Input {
    PUBLISHED_CLASS
public:
    Property<std::string> caption{this};

    host::Value value() const override { return checked_; }
    /// The user's click: the change, then the click handler.
    void toggle();

protected:
    bool store(const host::Value& value) override;

private:
    bool checked_ = false;
};

/// Its value is the number of the chosen button, counted from 1.
class ButtonGroup : public Input {
    PUBLISHED_CLASS
public:
    Property<BorderStyle> borderstyle{this, BorderStyle::single};

    host::Value value() const override { return chosen_; }
    bool takes_focus() const override { return false; }

    std::vector<Button*> buttons() const { return {buttons_.begin(), buttons_.begin() + button_count_}; }
    /// 0 to 99. New buttons stand below one another, named and captioned by their numbers.
    void set_buttoncount(int count);
    /// 0 for a button that is not in the group.
    int number_of(const Button& button) const;

protected:
    bool store(const host::Value& value) override;
    virtual Button& add_button(int number) = 0;

private:
    /// Buttons beyond the count stay, hidden, since variables may still refer to them.
    std::vector<Button*> buttons_;
    int button_count_ = 0;
    int chosen_ = 1;
};

class CommandGroup : public ButtonGroup {
    PUBLISHED_CLASS
protected:
    Button& add_button(int number) override { return add<CommandButton>("Command" + std::to_string(number)); }
};

class OptionGroup : public ButtonGroup {
    PUBLISHED_CLASS
protected:
    Button& add_button(int number) override { return add<OptionButton>("Option" + std::to_string(number)); }
};

} // namespace ui
