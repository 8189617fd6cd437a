// Controls that the user types into.
#pragma once

#include "host/ui/input.h"

namespace ui {

class TextInput : public Input {
    PUBLISHED_CLASS
public:
    TextInput() { backcolor = theme::field; }

    Property<bool> readonly{this};
    /// 0 for no limit. It binds the user, not code.
    Property<int> maxlength{this};
    /// Shown in place of every character; empty for none.
    Property<std::string> passwordchar{this};
    /// Letters that hold for the whole text: ! capitals, A letters only, K select all on entry.
    Property<std::string> format{this};
    /// A character a position: 9 a digit, # a digit, blank or sign, A a letter, N a letter or digit, X anything,
    /// ! a capital. Any other character stands for itself.
    Property<std::string> inputmask{this};
    Property<BorderStyle> borderstyle{this, BorderStyle::single};
    Property<int> margin{this, 2};
    Property<bool> hideselection{this, true};
    Property<bool> selectonentry{this};
    Property<int> selectedbackcolor{this, theme::ink};
    Property<int> selectedforecolor{this, theme::field};

    const std::string& text() const { return text_; }
    host::Value value() const override { return text_; }

    /// The selection counts bytes of the text from 0, and is held within it.
    int selstart() const;
    int sellength() const;
    std::string seltext() const;
    void select(int start, int length);
    void set_selstart(int start) { select(start, 0); }
    void set_sellength(int length) { select(selstart(), length); }
    /// Replaces the selection.
    void set_seltext(const std::string& replacement);

    /// The user's change of the text, with the selection that it leaves. Any other change of the text leaves the caret
    /// at its start.
    void edit(std::string text, int selection_start, int selection_length);
    /// The usual menu of a text field. A right click shows it unless the slot is filled.
    void show_edit_menu();
    /// Selects everything if the field is set to.
    void GotFocus() override;
    void RightClick() override { on_right_click ? on_right_click() : show_edit_menu(); }

protected:
    /// Takes a text, or a number as its value text.
    bool store(const host::Value& value) override;

private:
    std::string text_;
    int selection_start_ = 0;
    int selection_length_ = 0;
};

enum class ScrollBars { none = 0, vertical = 2 };

/// Text of any number of lines. A line break that the user types is CR LF.
class EditBox : public TextInput {
    PUBLISHED_CLASS
public:
    /// The bar appears when the text needs it.
    Property<ScrollBars> scrollbars{this, ScrollBars::vertical};
    Property<bool> allowtabs{this};
};

class TextBox : public TextInput {
    PUBLISHED_CLASS
};

/// Its value is a number, and its text what the field shows.
class Spinner : public TextInput {
    PUBLISHED_CLASS
public:
    Spinner() { TextInput::store("0"); }

    Property<double> increment{this, 1};
    /// The range of the arrows.
    Property<double> spinnerlowvalue{this, -2147483647};
    Property<double> spinnerhighvalue{this, 2147483647};

    host::Value value() const override;

    /// The user's press of an arrow; negative steps go down.
    void spin(int steps);
};

} // namespace ui
