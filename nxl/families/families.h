// The families of host functions, a file each. nxl/table.cpp puts them in order among the constants.
#pragma once

#include "nxl/entry.h"

namespace nxl {

Family burst_family();
Family language_family();
Family script_family();

} // namespace nxl
