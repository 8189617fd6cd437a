// Configuration tables: one row a setting, in the character fields `thekey` and `thedata`. Each routine works in the
// current table slot and leaves it empty.
#pragma once

#include "host/core/value.h"

namespace app {

/// The key's value, trimmed. A missing table or key gives an empty text.
std::string readCFG(std::string_view path, std::string_view key);

/// True once the row is written, else an empty text. A missing table is not made.
host::Value writeCFG(std::string_view path, std::string_view key, std::string_view value);

/// Makes an empty table like inis\default.dbf in the start folder, but never over an existing file.
bool makeCFG(std::string_view path);

} // namespace app
