// Qt's keys and buttons as the handlers get them.
#pragma once

#include "host/ui/control.h"

#include <Qt>

#include <optional>

class QKeyEvent;

namespace ui {

int shift_state(Qt::KeyboardModifiers modifiers);

/// Nothing for a key that has no code, such as Shift by itself.
std::optional<KeyEvent> key_event(const QKeyEvent& event);

} // namespace ui
