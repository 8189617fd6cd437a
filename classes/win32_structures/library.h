#pragma once

namespace classes {

void register_win32_structures();

} // namespace classes
