#pragma once

#include "quorframe/list_control.h"

namespace quorframe {

class clistbox : public ListControl {
    PUBLISHED_CLASS
public:
    clistbox();

    ui::ListBox& List1 = add_input<ui::ListBox>("List1");

    std::string mydblclick;

    void value_assign(const host::Value& value) override { select_item(value, Match::first); }
    void DblClick() override;

protected:
    void Init() override;
    ui::ListInput& list() const override { return List1; }
};

/// Filled item by item.
class clisttype0 : public clistbox {
    PUBLISHED_CLASS
};

/// Filled from the row source of its list.
class clisttype1 : public clistbox {
    PUBLISHED_CLASS
public:
    clisttype1() { List1.rowsourcetype = ui::RowSource::values; }
};

} // namespace quorframe
