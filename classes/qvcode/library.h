#pragma once

namespace classes {

void register_qvcode();

} // namespace classes
