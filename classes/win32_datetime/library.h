#pragma once

namespace classes {

void register_win32_datetime();

} // namespace classes
