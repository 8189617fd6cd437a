/*
 * Keeps device contexts as objects behind handles. CreateDC takes the resolution from the printer
 * queue's defaults and goes through create_device_context, so the same check on the resolution
 * applies to both.
 */
#include "platform/gdi/device_context.h"

#include "platform/gdi/internal/kinds.h"
#include "platform/printing/queues.h"

namespace gdi {

Result<Handle> create_device_context(double resolution)
{
    if (!any_factor(resolution))
        return {GDIPLUS_Status_ParameterError};
    return {.value = add_handle(DeviceContext{resolution, "Arial", 10})};
}

Handle CreateDC(std::string_view printer)
{
    const auto defaults = platform::queue_defaults(printer);
    return defaults ? create_device_context(defaults->resolution).value : 0;
}

bool DeleteDC(Handle context)
{
    return platform::remove_handle<DeviceContext>(context);
}

} // namespace gdi
