/*
 * Registers the class for one printer and the printer list with the host.
 */
#include "classes/printers/library.h"

#include "classes/printers/qvprinters.h"
#include "host/core/registry.h"

namespace classes {

void register_printers()
{
    host::register_classes<qvoneprinter, qvprinters>();
}

} // namespace classes
