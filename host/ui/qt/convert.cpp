/*
 * Turns the host's texts, colours, fonts and alignments into Qt's, and Qt's texts back. Text
 * passes through the platform's wide form in both directions, and the variants for lines and
 * captions build on the plain conversion.
 */
#include "host/ui/qt/convert.h"

#include "platform/system/code_page.h"

#include <algorithm>

namespace ui {

namespace {

constexpr int largest_font_size = 500;

} // namespace

QString to_qt(std::string_view text)
{
    // QString's own conversion would drop a byte order mark, and with it the count of characters.
    const std::u16string wide = platform::to_wide(text);
    // toString() makes a copy, which is needed because wide ends with this call.
    return QStringView(wide.data(), std::ssize(wide)).toString();
}

std::string from_qt(QStringView text)
{
    return platform::to_narrow({text.utf16(), static_cast<size_t>(text.size())});
}

QString to_qt_lines(std::string_view text)
{
    std::string lines;
    lines.reserve(text.size());
    char previous = 0;
    for (const char byte : text) {
        // A return always gives a line feed, and a line feed right after it is skipped:
        // "a\r\nb\rc" becomes "a\nb\nc".
        if (byte != '\n' || previous != '\r')
            lines += byte == '\r' ? '\n' : byte;
        previous = byte;
    }
    return to_qt(lines);
}

QString to_qt_caption(std::string_view text)
{
    // Qt takes a single ampersand for the mark of an access key.
    return to_qt_lines(text).replace('&', "&&");
}

QColor qt_colour(int colour)
{
    return {host::red_of(colour), host::green_of(colour), host::blue_of(colour)};
}

QFont qt_font(std::string_view name, int points)
{
    QFont font(to_qt(name));
    // Points become pixels at 96 to the inch, whatever the screen: 9 gives 12, and 10 gives 13.3,
    // rounded to 13. The lower bound matters because Qt refuses a size of 0 or less.
    font.setPixelSize(qRound(std::clamp(points, 1, largest_font_size) * 4.0 / 3));
    return font;
}

QFont qt_font(const TextControl& control)
{
    QFont font = qt_font(control.fontname.get(), control.fontsize);
    font.setBold(control.fontbold);
    font.setItalic(control.fontitalic);
    font.setUnderline(control.fontunderline);
    font.setStrikeOut(control.fontstrikethru);
    return font;
}

Qt::Alignment qt_alignment(Alignment alignment)
{
    if (alignment == Alignment::centre)
        return Qt::AlignHCenter;
    return alignment == Alignment::right ? Qt::AlignRight : Qt::AlignLeft;
}

} // namespace ui
