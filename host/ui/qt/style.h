// The program's look, which is the same under every desktop theme.
#pragma once

#include "host/core/colour.h"

#include <QColor>

class QPainter;
class QRect;

namespace ui {

/// Tinted, so that a button does not look like a field.
inline constexpr int button_colour = host::rgb(226, 233, 243);

void install_style();

/// The dynamic property that gives a line edit its password character.
inline constexpr auto password_character_property = "password_character";

/// The rounded box of a field or a button. Either colour may be transparent.
void paint_panel(QPainter& painter, const QRect& area, const QColor& fill, const QColor& outline);

} // namespace ui
