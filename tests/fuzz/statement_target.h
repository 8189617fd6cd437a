#pragma once

#include "tests/fuzz/target.h"

namespace fuzz {

/// A target whose input is what the console reads, one statement a line. The variables a to f hold a value of each
/// kind at the start, and `nan`, `infinity` and `long` what no short statement can make.
class StatementTarget : public Target {
protected:
    void run(std::string_view input) override;

    static std::string variable(Dice& dice);
    /// An expression of the kind that a letter names: N, C, L, O or R (by reference); any other leaves it to chance.
    virtual std::string argument(char kind, Dice& dice) const;
    /// One for each letter, with commas between them.
    std::string arguments(std::string_view kinds, Dice& dice) const;
    /// One of the input's lines again, with some of its numbers and texts changed. The fuzzer keeps the calls whose
    /// arguments fit, and this tries more values where they count.
    std::string vary_a_line(std::string_view input, Dice& dice) const;
};

} // namespace fuzz
