#include "classes/win32_datetime/library.h"

#include "classes/win32_datetime/win32_datetime.h"
#include "host/core/registry.h"

namespace classes {

void register_win32_datetime()
{
    host::register_classes<struct_, filetime, systemtime, win32_datetime>();
}

} // namespace classes
