#pragma once

#include "quorframe/list_control.h"

namespace quorframe {

/// A drop-down list whose text can also be typed.
class ccombobox : public ListControl {
    PUBLISHED_CLASS
public:
    ccombobox();

    ui::ComboBox& combo1 = add_input<ui::ComboBox>("combo1");

    void value_assign(const host::Value& value) override { select_item(value, Match::last); }

protected:
    ui::ListInput& list() const override { return combo1; }
};

/// Filled item by item.
class ccombotype0 : public ccombobox {
    PUBLISHED_CLASS
};

/// Filled from `listvalue`. Its value is a text whatever `mytype` says.
class ccombotype1 : public ccombobox {
    PUBLISHED_CLASS
public:
    ccombotype1() { combo1.rowsourcetype = ui::RowSource::values; }

    host::Value value() override { return combo1.value(); }

    /// The items, separated by commas.
    const std::string& listvalue() const { return combo1.rowsource(); }
    void listvalue_assign(const std::string& items) { combo1.set_rowsource(items); }
};

} // namespace quorframe
