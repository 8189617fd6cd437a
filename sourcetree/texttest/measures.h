// The measures that the pages of the text form share, in pixels.
#pragma once

#include "quorframe/layout/column.h"

namespace forms::text_pages {

inline constexpr int content_width = 940;
inline constexpr int content_height = quorframe::grid::span(7, quorframe::grid::row_height);

/// Of the two columns on the pages that choose.
inline constexpr int half_width = (content_width - quorframe::Column::gutter) / 2;
inline constexpr int label_width = 158;
inline constexpr int field_width = quorframe::grid::span(3, quorframe::grid::number_width);
inline constexpr int check_box_width = 48;

/// Of the text and of the picture, on the pages that have a narrower second column.
inline constexpr int sheet_width = 564;

} // namespace forms::text_pages
