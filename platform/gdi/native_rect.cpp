/*
 * Allocates, frees, reads and writes rectangles in the checked address space, turning failures
 * there into statuses and converting between doubles and the block's floats.
 */
#include "platform/gdi/native_rect.h"

#include "platform/gdi/internal/record.h"

#include <algorithm>
#include <limits>

namespace gdi {
namespace {

// The order and type of the fields are the layout of the block's bytes, so they must not change.
struct NativeRect {
    float x, y, width, height;
};

float narrowed(double value)
{
    constexpr double largest = std::numeric_limits<float>::max();
    // Casting a double beyond the float range is undefined, so 1e300 is first brought down to the
    // largest float.
    return static_cast<float>(std::clamp(value, -largest, largest));
}

} // namespace

Result<platform::Address> allocate_rect()
{
    const auto address = platform::allocate_block(sizeof(NativeRect));
    return {address ? GDIPLUS_Status_OK : GDIPLUS_Status_OutOfMemory, address.value_or(0)};
}

Status free_rect(platform::Address address)
{
    return platform::free_block(address) ? GDIPLUS_Status_OK : GDIPLUS_Status_ParameterError;
}

Result<Rect> read_rect(platform::Address address)
{
    const auto rect = read_record<NativeRect>(address);
    if (!rect)
        return {GDIPLUS_Status_GenericError};
    return {.value = {rect->x, rect->y, rect->width, rect->height}};
}

Status write_rect(platform::Address address, Rect rect)
{
    const NativeRect native{narrowed(rect.x), narrowed(rect.y), narrowed(rect.width), narrowed(rect.height)};
    return platform::write_memory(address, bytes_of(native)) ? GDIPLUS_Status_OK : GDIPLUS_Status_GenericError;
}

} // namespace gdi
