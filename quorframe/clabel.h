#pragma once

#include "quorframe/composite.h"

namespace quorframe {

/// Its value is its caption.
class clabel : public Composite {
    PUBLISHED_CLASS
public:
    clabel();

    ui::Label& Label1 = add_inner<ui::Label>("Label1");

    std::string mydblclick;

    host::Value value() override { return Label1.caption.get(); }
    /// Anything but a text changes nothing.
    void value_assign(const host::Value& value) override;

    /// Answers true whatever happened.
    host::Value setup(std::string_view script_name, std::string_view file) override;
    const KeyTable& keys() const override;

    void DblClick() override;

protected:
    /// Leaves out the root's creation.
    void Init() override { normalise_texts({"mydblclick"}); }
};

} // namespace quorframe
