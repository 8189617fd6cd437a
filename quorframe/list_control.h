#pragma once

#include "host/ui/lists.h"
#include "quorframe/data_control.h"

namespace quorframe {

/// What list boxes and combo boxes share: the value is the text of the selected item.
class ListControl : public DataControl {
    PUBLISHED_CLASS
public:
    ListControl() { hasdefault = true; }

    /// An empty text while nothing is selected.
    host::Value value() override;

protected:
    enum class Match { first, last };

    virtual ui::ListInput& list() const = 0;
    /// Without an equal item nothing changes. No command runs.
    void select_item(const host::Value& value, Match match);
};

} // namespace quorframe
