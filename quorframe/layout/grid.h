// The one grid that forms are laid out on, in pixels.
#pragma once

#include "host/ui/theme.h"

namespace quorframe::grid {

/// Between the edge of a form or a page and what lies on it.
inline constexpr int margin = 16;
/// Between neighbours, across and down.
inline constexpr int gap = 8;

inline constexpr int row_height = ui::theme::row_height;
inline constexpr int row_pitch = row_height + gap;

inline constexpr int button_width = 104;
/// Shows ten digits.
inline constexpr int number_width = 88;

/// The top of a row, counted from 0.
constexpr int row_top(int row)
{
    return margin + row * row_pitch;
}

/// The length of so many things in a line, with the gaps between them.
constexpr int span(int count, int length)
{
    return count * length + (count - 1) * gap;
}

} // namespace quorframe::grid
