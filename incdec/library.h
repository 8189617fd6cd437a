#pragma once

namespace quorframe {

void register_incdec();

} // namespace quorframe
