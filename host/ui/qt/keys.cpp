/*
 * Turns a Qt key event into the code and shift state that a handler gets. key_event tries shifted
 * Tab, the named keys, Ctrl with an ASCII key and at last the typed text, and the first that fits
 * decides.
 */
#include "host/ui/qt/keys.h"

#include <QKeyEvent>

namespace ui {

namespace {

constexpr std::pair<Qt::Key, int> named_keys[] = {
    {Qt::Key_Home, KeyEvent::home},       {Qt::Key_End, KeyEvent::end},
    {Qt::Key_PageUp, KeyEvent::page_up},  {Qt::Key_PageDown, KeyEvent::page_down},
    {Qt::Key_Left, KeyEvent::left_arrow}, {Qt::Key_Right, KeyEvent::right_arrow},
    {Qt::Key_Up, KeyEvent::up_arrow},     {Qt::Key_Down, KeyEvent::down_arrow},
    {Qt::Key_Tab, KeyEvent::tab},         {Qt::Key_Backtab, KeyEvent::shift_tab},
    {Qt::Key_Return, KeyEvent::enter},    {Qt::Key_Enter, KeyEvent::enter},
    {Qt::Key_Insert, KeyEvent::insert},   {Qt::Key_Delete, KeyEvent::delete_},
    {Qt::Key_Escape, KeyEvent::escape},   {Qt::Key_Backspace, KeyEvent::backspace},
};

} // namespace

int shift_state(Qt::KeyboardModifiers modifiers)
{
    return (modifiers & Qt::ShiftModifier ? shift_key : 0) | (modifiers & Qt::ControlModifier ? ctrl_key : 0)
           | (modifiers & Qt::AltModifier ? alt_key : 0);
}

std::optional<KeyEvent> key_event(const QKeyEvent& event)
{
    const int shift = shift_state(event.modifiers());
    // Shift+Tab can arrive as Key_Tab as well as Key_Backtab, and the table would take the former
    // for a plain Tab.
    if (event.key() == Qt::Key_Tab && (shift & shift_key))
        return KeyEvent{KeyEvent::shift_tab, shift};
    for (const auto& [key, code] : named_keys) {
        if (key == event.key())
            return KeyEvent{code, shift};
    }
    // With Ctrl held, the text is a control character or empty, so the code comes from the key:
    // Ctrl+D is Key_D, 68, and gives 'd', 100.
    if ((shift & ctrl_key) && event.key() >= Qt::Key_Space && event.key() <= Qt::Key_AsciiTilde)
        return KeyEvent{QChar(event.key()).toLower().unicode(), shift};
    if (event.text().isEmpty())
        return std::nullopt;
    // UCS-4 makes one code of a character that takes two UTF-16 units.
    return KeyEvent{static_cast<int>(event.text().toUcs4().constFirst()), shift};
}

} // namespace ui
