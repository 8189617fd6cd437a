// The families of host functions, a file each. nxl/table.cpp puts them in order among the constants.
#pragma once

#include "nxl/entry.h"

namespace nxl {

Family application_family();
Family burst_family();
Family file_family();
Family guid_family();
Family internet_family();
Family language_family();
Family last_error_family();
Family probe_family();
Family program_name_family();
Family script_family();
Family structure_family();
Family time_family();
Family web_family();

// The GDI+ bindings, in gdiplus/.
Family bitmap_family();
Family codec_family();
Family font_family();
Family graphics_family();
Family image_family();
Family pen_family();
Family pixel_format_family();
Family rectangle_family();
Family string_format_family();
Family structure_string_family();

} // namespace nxl
