#pragma once

#include "host/ui/buttons.h"
#include "quorframe/composite.h"

namespace quorframe {

/// A button whose click runs `mykccommand`.
class ccmndbtn : public Composite {
    PUBLISHED_CLASS
public:
    ccmndbtn();

    ui::Label& Label1 = add_caption();
    ui::CommandButton& Command1 = add_inner<ui::CommandButton>("Command1");

    const KeyTable& keys() const override;
    void Click() override;
};

} // namespace quorframe
