#pragma once

namespace quorframe {

/// Registers the controls. The data controls also need the class `incdec`.
void register_controls();

} // namespace quorframe
