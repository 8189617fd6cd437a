#pragma once

#include "host/core/value.h"

#include <optional>

namespace console {

/// On one line. A text has one code point a byte; an array of two dimensions is a list of rows.
std::string to_json(const host::Value& value);

/// Resolves the escapes of a JSON string, one byte a code point; nothing for an escape that is none, or no byte.
std::optional<std::string> unescaped(std::string_view text);

} // namespace console
