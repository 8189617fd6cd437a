#include "platform/gdi/device_context.h"

#include "platform/gdi/internal/kinds.h"

namespace gdi {

Result<Handle> create_device_context(double resolution)
{
    if (!any_factor(resolution))
        return {GDIPLUS_Status_ParameterError};
    return {.value = add_handle(DeviceContext{resolution, "Arial", 10})};
}

} // namespace gdi
