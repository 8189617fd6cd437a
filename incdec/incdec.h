#pragma once

#include "quorframe/qvbase.h"

namespace quorframe {

/// The invisible member of every data control: it turns values into text and back, and steps them by rule.
class incdec : public qvbase {
    PUBLISHED_CLASS
public:
    incdec() { visible = false; }

    /// The value text; asterisks for a number with more than 16 characters before its point.
    static std::string dtostring(const host::Value& data);
    static host::Value stodata(std::string_view text, std::string_view type);

protected:
    void Init() override {}
};

} // namespace quorframe
