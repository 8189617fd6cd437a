// The colours and measures that controls have until a form gives them others.
#pragma once

#include "host/core/colour.h"

namespace ui::theme {

inline constexpr int face = host::rgb(246, 247, 249);
inline constexpr int field = host::rgb(255, 255, 255);
inline constexpr int track = host::rgb(240, 241, 244);
inline constexpr int backdrop = host::rgb(228, 231, 236);
inline constexpr int border = host::rgb(186, 192, 202);
inline constexpr int disabled_border = host::rgb(214, 218, 225);
inline constexpr int text = host::rgb(28, 33, 41);
inline constexpr int disabled_text = host::rgb(146, 152, 162);
inline constexpr int ink = host::rgb(31, 58, 95);
inline constexpr int amber = host::rgb(232, 163, 61);

inline constexpr auto font_name = "Arial";
inline constexpr auto monospaced_font_name = "Courier New";
/// In points, of which three make four of a form's pixels on any screen.
inline constexpr int font_size = 10;

/// Of a button, or a field of one line.
inline constexpr int row_height = 26;
inline constexpr int tab_height = 30;

} // namespace ui::theme
