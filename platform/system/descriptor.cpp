#include "platform/system/descriptor.h"

#include "platform/system/last_error.h"

#include <unistd.h>

#include <cerrno>
#include <utility>

namespace platform {

Descriptor::Descriptor(Descriptor&& other) noexcept : number_(std::exchange(other.number_, -1)) {}

Descriptor& Descriptor::operator=(Descriptor&& other) noexcept
{
    std::swap(number_, other.number_);
    return *this;
}

Descriptor::~Descriptor()
{
    if (*this)
        ::close(number_);
}

bool Descriptor::write(std::string_view bytes) const
{
    while (!bytes.empty()) {
        const auto written = TEMP_FAILURE_RETRY(::write(number_, bytes.data(), bytes.size()));
        if (written < 0)
            return fail_with(errno);
        bytes.remove_prefix(written);
    }
    return true;
}

bool Descriptor::close()
{
    return ::close(std::exchange(number_, -1)) == 0 || fail_with(errno);
}

} // namespace platform
