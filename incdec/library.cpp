/*
 * Registers the stepping class with the host when it is called.
 */
#include "incdec/library.h"

#include "host/core/class_info.h"
#include "host/core/registry.h"
#include "incdec/incdec.h"

namespace quorframe {

void register_incdec()
{
    host::register_classes<incdec>();
}

} // namespace quorframe
