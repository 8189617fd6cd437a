#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace nxl {

/// The digits of a whole number of any size in another base, without leading zeros. Digits are values, the highest
/// first. The work grows more slowly than the square of their count, so that a million are no hang.
std::vector<uint8_t> in_other_base(std::span<const uint8_t> digits, unsigned source_base, unsigned target_base);

} // namespace nxl
