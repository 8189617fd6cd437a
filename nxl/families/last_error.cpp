// WIN32_: why the latest system call failed.
#include "platform/system/last_error.h"
#include "nxl/families/families.h"

namespace nxl {

namespace {

void WIN32_getlasterror(Call& call)
{
    call.answer(static_cast<int32_t>(platform::last_error()));
}

constexpr Entry functions[] = {
    {"WIN32_getlasterror", "", WIN32_getlasterror},
};

} // namespace

Family last_error_family()
{
    return publish<functions>();
}

} // namespace nxl
