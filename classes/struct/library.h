#pragma once

namespace classes {

void register_struct();

} // namespace classes
