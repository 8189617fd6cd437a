#pragma once

#include "host/ui/text_inputs.h"
#include "quorframe/data_control.h"

namespace quorframe {

/// A number with arrows.
class ccspinner : public DataControl {
    PUBLISHED_CLASS
public:
    ccspinner();

    ui::Spinner& Spinner1 = add_input<ui::Spinner>("Spinner1");

    /// The format of the spinner once it has lost the focus.
    std::string mydisplaymask;
    bool myselectallonfocus = true;

    /// Answers as the root does.
    host::Value setup(std::string_view script_name, std::string_view file) override;

protected:
    void Init() override;
    Step step_of(const ui::KeyEvent& key) const override { return step_of_ctrl_key(key); }
};

} // namespace quorframe
