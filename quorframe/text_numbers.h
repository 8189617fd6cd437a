// The ways in which property strings spell numbers.
#pragma once

#include <string_view>

namespace quorframe {

/// Number 1 of "red,green,blue" is read from the first digit, and is -1 without one. Numbers 2 and 3 are read after
/// their commas, or from the start when those are missing. Any other position gives -1.
double numextract(std::string_view text, double position);

/// A character that is no hexadecimal digit counts -1.
double hex2dec(std::string_view text);

/// The first two bytes as a little-endian word; a missing one counts 0.
int chartoword(std::string_view text);

} // namespace quorframe
