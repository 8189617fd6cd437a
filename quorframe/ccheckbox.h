#pragma once

#include "host/ui/buttons.h"
#include "quorframe/data_control.h"

namespace quorframe {

class ccheckbox : public DataControl {
    PUBLISHED_CLASS
public:
    ccheckbox();

    ui::CheckBox& Check1 = add_input<ui::CheckBox>("Check1");

    /// The command text for a change by code; false for none.
    host::Value mypchangecommand = false;

    /// Only true and the text "T" mark the box.
    void value_assign(const host::Value& value) override;

protected:
    void Init() override;
};

} // namespace quorframe
