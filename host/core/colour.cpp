#include "host/core/colour.h"

#include "host/core/errors.h"
#include "host/core/value.h"

#include <algorithm>
#include <cmath>

namespace host {

namespace {

int nearest_channel(double channel)
{
    return std::clamp(whole(std::round(channel)), 0, 255);
}

} // namespace

std::optional<int> checked_rgb(double red, double green, double blue)
{
    if (nearest_channel(red) == red && nearest_channel(green) == green && nearest_channel(blue) == blue)
        return nearest_rgb(red, green, blue);
    raise_error(ErrorCode::bad_argument);
    return std::nullopt;
}

int nearest_rgb(double red, double green, double blue)
{
    return rgb(nearest_channel(red), nearest_channel(green), nearest_channel(blue));
}

} // namespace host
