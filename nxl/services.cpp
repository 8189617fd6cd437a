/*
 * Keeps one pointer to the host's services and reads and makes value records through it. attach
 * must have run before host is called, and so before a text is read or made.
 */
#include "nxl/services.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace nxl {

namespace {

const NxlServices* attached = nullptr;

} // namespace

void attach(const NxlServices& services)
{
    attached = &services;
}

const NxlServices& host()
{
    return *attached;
}

std::string_view text_of(const NxlValue& value)
{
    const char* bytes = value.type == 'C' ? host().contents(value.handle) : nullptr;
    return bytes ? std::string_view(bytes, value.length) : std::string_view();
}

double real_of(const NxlValue& value)
{
    switch (value.type) {
    case 'N': return value.real;
    case 'I': return value.integer;
    default: return 0;
    }
}

int32_t integer_of(const NxlValue& value)
{
    const double real = real_of(value);
    // The remainder by 2^32 keeps the 64-bit cast in range, and the 32-bit cast then wraps:
    // 3000000000 becomes -1294967296.
    return std::isfinite(real) ? static_cast<int32_t>(static_cast<int64_t>(std::fmod(real, 0x1p32))) : 0;
}

NxlHandle new_text_handle(std::string_view bytes)
{
    // From this size on, the length plus 1 no longer fits 32 bits.
    if (bytes.size() >= std::numeric_limits<uint32_t>::max())
        return 0;
    const NxlHandle handle = host().allocate(static_cast<uint32_t>(bytes.size() + 1));
    if (handle)
        std::ranges::copy(bytes, host().contents(handle));
    return handle;
}

} // namespace nxl
