/*
 * Adds the scripttest class to the host's registry when its function is called.
 */
#include "classes/penwick/scripttest/library.h"

#include "classes/penwick/scripttest/scripttest.h"
#include "host/core/registry.h"

namespace classes {

void register_scripttest()
{
    host::register_classes<scripttest>();
}

} // namespace classes
