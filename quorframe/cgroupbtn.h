#pragma once

#include "host/ui/buttons.h"
#include "quorframe/composite.h"

namespace quorframe {

/// A bare button, which runs no command and shows no help text.
class cgroupbtn : public Composite {
    PUBLISHED_CLASS
public:
    cgroupbtn();

    ui::CommandButton& Command1 = add_inner<ui::CommandButton>("Command1");

    /// Answers as the root does.
    host::Value setup(std::string_view script_name, std::string_view file) override;
};

} // namespace quorframe
