// One call of a host function: its parameters and its result.
#pragma once

#include "nxl/services.h"
#include "nxl/variable.h"

#include <optional>
#include <string_view>

namespace nxl {

/// Positions count from 1. The host passes whatever the caller wrote, so every reader takes any position and any
/// kind: what is missing or of another kind reads as an empty text, as 0, or as a variable that cannot be reached.
class Call {
public:
    explicit Call(NxlParameterBlock& block) : block_(block) {}

    int count() const { return block_.count; }
    /// The type letter; NUL beyond the count.
    char type(int position) const { return value(position).type; }
    bool is_text(int position) const { return type(position) == 'C'; }
    /// The letter N only, although the number readers take an integer too.
    bool is_number(int position) const { return type(position) == 'N'; }
    /// Whether the count and the kinds are exactly these, as in "CNN"; ? stands for any kind.
    bool matches(std::string_view letters) const;

    /// Every byte, NULs included. Valid until the call returns.
    std::string_view text(int position) const { return text_of(value(position)); }
    /// The bytes before the first NUL.
    std::string_view c_text(int position) const;
    /// The same, or none when the whole text is longer than the limit: a text is refused, never cut.
    std::optional<std::string_view> c_text(int position, size_t limit) const;
    /// Truncated toward zero; the low 32 bits.
    int32_t integer(int position) const { return integer_of(value(position)); }
    double real(int position) const { return real_of(value(position)); }
    float single(int position) const { return static_cast<float>(real(position)); }
    Variable variable(int position) const;

    // A function gives one result. Without one the host answers true.
    void answer(int32_t integer, int width = integer_width);
    /// The text ends at its first NUL.
    void answer(std::string_view text);
    /// A text that may hold any bytes.
    void answer_bytes(std::string_view bytes);
    void answer_logical(bool flag);
    void answer_number(double number, int width, int decimals);

private:
    const NxlValue& value(int position) const;

    NxlParameterBlock& block_;
};

} // namespace nxl
