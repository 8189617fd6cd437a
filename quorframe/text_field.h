#pragma once

#include "host/ui/text_inputs.h"
#include "quorframe/data_control.h"

namespace quorframe {

/// What the edit box and the text box share.
class TextField : public DataControl {
    PUBLISHED_CLASS
public:
    /// The inner control's mask while it has the focus, and while it has not.
    std::string mymask, mydisplaymask;
    double mytopvalue = 0;
    double mybotvalue = 0;
    double searchlastpos = 0;

    int selstart() const { return field().selstart(); }
    void selstart_assign(int start) { field().set_selstart(start); }
    int sellength() const { return field().sellength(); }
    void sellength_assign(int length) { field().set_sellength(length); }
    std::string seltext() const { return field().seltext(); }
    void seltext_assign(const std::string& replacement) { field().set_seltext(replacement); }

protected:
    virtual ui::TextInput& field() const = 0;

    void Init() override;
    void finish_setup() override;
};

} // namespace quorframe
