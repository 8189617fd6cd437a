#pragma once

#include "host/ui/buttons.h"
#include "quorframe/data_control.h"

namespace quorframe {

/// Its value is the number of the chosen button.
class coptiongroup : public DataControl {
    PUBLISHED_CLASS
public:
    coptiongroup();

    ui::OptionGroup& Optiongroup1 = add_input<ui::OptionGroup>("Optiongroup1");

    void LostFocus() override;

protected:
    void Init() override;
};

} // namespace quorframe
