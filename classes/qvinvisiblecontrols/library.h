#pragma once

namespace classes {

void register_qvinvisiblecontrols();

} // namespace classes
