#pragma once

#include "quorframe/text_field.h"

namespace quorframe {

/// The main control for entering data: text of any number of lines.
class ceditbox : public TextField {
    PUBLISHED_CLASS
public:
    ceditbox();

    ui::EditBox& Edit1 = add_input<ui::EditBox>("Edit1");

    bool myselectallonfocus = true;
    bool saveonprogrammaticchange = false;
    /// A mark for whoever designs the form; nothing reads it.
    bool multilinebox = false;
    /// A command text, or "MENU:" and the path of a menu table.
    std::string myrightclick;
    /// The first two columns of the last menu table.
    host::Array workarray{2, 2};

    /// The position, counted from 1, of the first occurrence after the start; 0 when there is none. Without a start
    /// it goes on from the last search.
    double searchme(std::string_view text, std::optional<bool> match_case = {}, std::optional<double> start = {});

    /// Shows the menu of "MENU:path", and enters the choice as if the user had typed it.
    void popupmenu(std::string_view reference);
    /// Shows the menu in `workarray`. Answers the prompt of a noun, `current` for a footer, and true for no choice.
    host::Value popupmenusdomenu(const host::Value& current);

    const KeyTable& keys() const override;

protected:
    void Init() override;
    ui::TextInput& field() const override { return Edit1; }
    Step step_of(const ui::KeyEvent& key) const override { return step_of_ctrl_key(key); }

private:
    void enter_field();
    void leave_field();
    void handle_key(const ui::KeyEvent& key);
    void handle_right_click();
};

} // namespace quorframe
