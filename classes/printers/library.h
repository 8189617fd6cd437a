#pragma once

namespace classes {

void register_printers();

} // namespace classes
