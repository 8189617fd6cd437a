// The measures that the pages of the text form share, in pixels.
#pragma once

#include "quorframe/layout/column.h"

namespace forms::text_pages {

inline constexpr int content_width = 940;
inline constexpr int content_height = quorframe::grid::span(7, quorframe::grid::row_height);

/// Of the two columns on the pages that choose.
inline constexpr int half_width = (content_width - quorframe::Column::gutter) / 2;
inline constexpr int check_box_width = 48;

} // namespace forms::text_pages
