#pragma once

namespace classes {

void register_engine();

} // namespace classes
