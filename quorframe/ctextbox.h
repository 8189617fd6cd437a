#pragma once

#include "quorframe/text_field.h"

namespace quorframe {

/// A text of one line. With a rule, Tab steps it up and the up arrow steps it down.
class ctextbox : public TextField {
    PUBLISHED_CLASS
public:
    ctextbox();

    ui::TextBox& Text1 = add_input<ui::TextBox>("Text1");

    /// A text box loads nothing.
    void loadcfg(std::string_view, std::string_view) override {}

protected:
    ui::TextInput& field() const override { return Text1; }
    Step step_of(const ui::KeyEvent& key) const override;
};

} // namespace quorframe
