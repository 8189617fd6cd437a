#pragma once

namespace classes {

void register_gdiplus();

} // namespace classes
