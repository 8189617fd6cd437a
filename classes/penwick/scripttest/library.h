#pragma once

namespace classes {

void register_scripttest();

} // namespace classes
