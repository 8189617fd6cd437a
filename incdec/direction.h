/*
 * Gives a step its sign, so one addition serves both ways.
 */
#pragma once

namespace quorframe {

enum class Direction { down = -1, up = 1 };

constexpr int sign_of(Direction direction)
{
    return static_cast<int>(direction);
}

} // namespace quorframe
