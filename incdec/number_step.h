// Steps a number digit by digit. In a rule such as "XX.5" a digit from 1 to 9 is what its position adds, the point is
// the decimal point, and any other character marks a position that only takes the carry.
#pragma once

#include "incdec/direction.h"

#include <optional>
#include <string>
#include <string_view>

namespace quorframe {

/// The number that the text begins with, one notch on, with a digit at every position of the rule. It wraps within
/// that width, and a blank rule has 16 positions. Nothing when the number is too wide for the rule.
std::optional<std::string> step_number(std::string_view text, std::string_view rule, Direction direction);

/// The step itself. The picture gives the width and the point; in the other two, what is no digit counts 0.
std::string step_digits(std::string_view digits, std::string_view pattern, std::string_view picture,
                        Direction direction);

} // namespace quorframe
