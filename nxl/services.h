// The host's services, and the texts and numbers in its value records.
#pragma once

#include "host/extension/extension.h"

#include <string_view>

namespace nxl {

// The host's error numbers, negated as its services answer them.
constexpr int host_error_bad_argument = -11;
constexpr int host_error_no_handle = -182;

/// The display width of an integer.
constexpr int integer_width = 10;

void attach(const NxlServices& services);
const NxlServices& host();

/// The bytes of a text, NULs included; empty for any other kind. Valid while the record's handle lives.
std::string_view text_of(const NxlValue& value);
/// A number or an integer; 0 for any other kind.
double real_of(const NxlValue& value);
/// The low 32 bits of the whole part of real_of.
int32_t integer_of(const NxlValue& value);

/// A new handle that holds the bytes and a NUL after them; 0 when the host has none to give.
NxlHandle new_text_handle(std::string_view bytes);

} // namespace nxl
