// A host colour is a number with red in its lowest byte, then green, then blue.
#pragma once

#include <optional>

namespace host {

constexpr int rgb(int red, int green, int blue)
{
    return red | green << 8 | blue << 16;
}

constexpr int red_of(int colour)
{
    return colour & 0xFF;
}

constexpr int green_of(int colour)
{
    return colour >> 8 & 0xFF;
}

constexpr int blue_of(int colour)
{
    return colour >> 16 & 0xFF;
}

/// The host's colour function: a channel that is no whole number from 0 to 255 is a host error and yields nothing.
std::optional<int> checked_rgb(double red, double green, double blue);

/// Each channel becomes the nearest whole number from 0 to 255.
int nearest_rgb(double red, double green, double blue);

} // namespace host
