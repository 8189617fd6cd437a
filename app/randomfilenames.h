#pragma once

#include "host/core/value.h"

namespace app {

/// Makes the array `count` different paths in the temporary folder that no file has. Entries for which no name was
/// found are empty texts. It needs no start-up: qv_nxl is loaded from the start folder if it is not loaded yet.
void randomfilenames(host::Array& names, int count, std::string_view prefix, std::string_view extension);

} // namespace app
