#pragma once

namespace classes {

void register_qvbaseclasses();

} // namespace classes
