#pragma once

#include "host/ui/buttons.h"
#include "quorframe/composite.h"

namespace quorframe {

/// Buttons that share one click command.
class ccmndgroup : public Composite {
    PUBLISHED_CLASS
public:
    ccmndgroup();

    ui::Label& Label1 = add_caption();
    ui::CommandGroup& Commandgroup1 = add_inner<ui::CommandGroup>("Commandgroup1");
};

} // namespace quorframe
