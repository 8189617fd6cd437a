#include "app/libraries.h"

#include "app/startup.h"
#include "host/core/registry.h"

namespace app {

void register_libraries()
{
    host::register_program("startup", startup);
}

} // namespace app
