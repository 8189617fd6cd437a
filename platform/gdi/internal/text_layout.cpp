/*
 * Breaks a text into lines that fit a rectangle, then places, measures and draws them. All
 * breaking happens in the constructor, so measuring and drawing read the same finished list of
 * lines. Each paragraph is shown whole, wrapped or trimmed, until a limit worked out from the
 * height is reached. Positions are not stored but computed on demand from the rectangle, the
 * padding and the alignments.
 */
#include "platform/gdi/internal/text_layout.h"

#include "platform/gdi/internal/page.h"

#include <QPainter>

#include <algorithm>

namespace gdi {
namespace {

constexpr char16_t ellipsis[] = u"\u2026";

/// Lets a text fit the box that was measured for it after that box has been through single precision.
constexpr double tolerance = 1.0 / 64;

/// Below this size a glyph leaves no mark.
constexpr double smallest_drawn_em = 0.5;

} // namespace

TextLayout::TextLayout(std::string_view text, const Face& face, int font_style, Rect rect, const StringFormat& format)
    : face_(face),
      format_(format),
      font_style_(font_style),
      trimming_(format.settings.whole(FormatSetting::trimming)),
      rect_(rect),
      text_(text, face)
{
    // A negative size leaves the list of lines empty: drawing then finds nothing to do, and the
    // extent is only the corner.
    if (rect.width >= 0 && rect.height >= 0)
        break_into_lines();
}

// Breaking into lines

void TextLayout::break_into_lines()
{
    const std::size_t limit = most_lines();
    for (qsizetype begin = 0; begin < text_.size() && lines_.size() < limit;) {
        const Range paragraph = text_.paragraph_from(begin);
        begin = text_.after_break(paragraph.end);
        // The break itself counts as shown only if its paragraph's end is. With "ab\ncd" and one
        // plain line that fits, the count is 2 for the letters and 1 for the break.
        if (add_paragraph(paragraph, limit, begin < text_.size()))
            code_points_ += text_.code_points({paragraph.end, begin});
    }
}

/// A line that only begins inside the rectangle counts, unless the format asks for whole lines or for an ellipsis,
/// which has to be seen.
std::size_t TextLayout::most_lines() const
{
    const double lines = rect_.height / face_.metrics().line_spacing;
    const double slack = tolerance / face_.metrics().line_spacing;
    // The cap comes before the cast, because converting a double too large for the integer type is
    // undefined.
    const auto count = [](double number) { return static_cast<std::size_t>(std::min(number, farthest)); };
    // A height of 0 means unbounded, not empty.
    if (rect_.height == 0)
        return count(farthest);
    // This limit may be 0: with a line spacing of 12, a height of 30 gives 2 lines and a height of
    // 10 gives none.
    if (format_.has(GDIPLUS_StringFormatFlags_StringFormatFlagsLineLimit))
        return count(lines + slack);
    if (!trims() && format_.has(GDIPLUS_StringFormatFlags_StringFormatFlagsNoClip))
        return count(farthest);
    // For a height of 30 and a spacing of 12, an ellipsis gives 2 lines and other trimming 3. The
    // slack keeps a height of 24.01 at 2 instead of rounding up to 3. One line is kept however low
    // the rectangle.
    return count(std::max(1.0, trims_with_ellipsis() ? lines + slack : std::ceil(lines - slack)));
}

/// True when the paragraph's end is shown.
bool TextLayout::add_paragraph(Range rest, std::size_t limit, bool more_follows)
{
    const bool wraps = !format_.has(GDIPLUS_StringFormatFlags_StringFormatFlagsNoWrap);
    const qsizetype end_of_ink = text_.without_trailing_spaces(rest).end;
    while (lines_.size() < limit) {
        const bool is_last = lines_.size() + 1 == limit;
        // Trailing spaces never make a line too long, and a rest without ink fits even where the
        // room is negative.
        const bool fits = rest.begin == end_of_ink || text_.width({rest.begin, end_of_ink}) <= room();
        // A last line that fits is still trimmed if another paragraph follows, so that the
        // ellipsis tells of the hidden text.
        const bool hides_more = is_last && more_follows && trims_with_ellipsis();
        // With wrapping only the last line is trimmed. Without it, each paragraph has a single
        // line, which is trimmed wherever it is too long.
        if (hides_more || (!fits && trims() && (is_last || !wraps))) {
            const Line line = trimmed(rest);
            add_line(line, line.head);
            return false;
        }
        if (fits || !wraps) {
            const bool keeps_spaces = format_.has(GDIPLUS_StringFormatFlags_StringFormatFlagsMeasureTrailingSpaces);
            // The spaces dropped from the line are still counted as fitted, since the whole rest
            // is passed as the second argument.
            add_line({{rest.begin, keeps_spaces ? rest.end : end_of_ink}}, rest);
            return true;
        }
        rest.begin = add_wrapped_line(rest);
        if (rest.size() == 0)
            return true;
    }
    // Reached only without trimming, when the lines run out before the paragraph does.
    return false;
}

/// Answers where the next line begins. The spaces at a wrap take no room on either line.
qsizetype TextLayout::add_wrapped_line(Range rest)
{
    // The minimum of one character is applied last, after the cut at a word. Without it, a
    // rectangle narrower than a character would add empty lines up to the limit and never advance.
    const Range head = at_least_a_character(text_.cut_at_word(text_.head_that_fits(rest, room())), rest);
    const qsizetype next = text_.after_spaces(head.end);
    // For "one two" wrapped after "one", the line holds 3 characters, 4 are counted and the next
    // line begins at index 4.
    add_line({text_.without_trailing_spaces(head)}, {head.begin, next});
    return next;
}

// The fitted range can be longer than the line's head, as it includes spaces that are not shown.
// The ellipsis is not counted, being no part of the text.
void TextLayout::add_line(Line line, Range fitted)
{
    lines_.push_back(line);
    code_points_ += text_.code_points(fitted) + text_.code_points(line.tail);
}

TextLayout::Line TextLayout::trimmed(Range paragraph) const
{
    if (trimming_ == GDIPLUS_StringTrimming_StringTrimmingEllipsisPath)
        return trimmed_path(paragraph);
    const bool has_ellipsis = trims_with_ellipsis();
    // Room for the ellipsis is set aside before the text is cut, so that both fit together.
    Range head = text_.head_that_fits(paragraph, room() - (has_ellipsis ? ellipsis_width() : 0));
    if (trimming_ == GDIPLUS_StringTrimming_StringTrimmingWord
        || trimming_ == GDIPLUS_StringTrimming_StringTrimmingEllipsisWord)
        head = text_.cut_at_word(head);
    return {text_.without_trailing_spaces(at_least_a_character(head, paragraph)), has_ellipsis};
}

/// Keeps as much as fits of the last name of a path, or of the second half of any other text.
TextLayout::Line TextLayout::trimmed_path(Range paragraph) const
{
    const double left = room() - ellipsis_width();
    // Happens when the paragraph fits but later ones are hidden: it stays whole and the ellipsis
    // follows it.
    if (text_.width(paragraph) <= left)
        return {paragraph, true};
    const QStringView path = text_.view(paragraph);
    const qsizetype slash = std::max(path.lastIndexOf(u'\\'), path.lastIndexOf(u'/'));
    // The slash stays with the name: "C:\docs\a.txt" has its last one at index 7, so the tail is
    // at most "\a.txt". The index is relative to the paragraph, hence the added beginning.
    const Range tail = slash >= 0 ? text_.tail_that_fits({paragraph.begin + slash, paragraph.end}, left)
                                  : text_.tail_that_fits(paragraph, left / 2);
    // The head gets the room the tail left over and ends where the tail begins at the latest, so
    // no character is shown twice.
    return {text_.head_that_fits({paragraph.begin, tail.begin}, left - text_.width(tail)), true, tail};
}

Range TextLayout::at_least_a_character(Range head, Range paragraph) const
{
    return head.size() > 0 || paragraph.size() == 0 ? head : Range{head.begin, text_.after_character(head.begin)};
}

bool TextLayout::trims() const
{
    return trimming_ != GDIPLUS_StringTrimming_StringTrimmingNone;
}

bool TextLayout::trims_with_ellipsis() const
{
    // Relies on the order of the enumeration, where the three ellipsis kinds come after none,
    // character and word.
    return trimming_ >= GDIPLUS_StringTrimming_StringTrimmingEllipsisCharacter;
}

// Placing

double TextLayout::room() const
{
    // A width of 0 means unbounded. Otherwise a width of 100 and an em of 12 leave 96 pixels plus
    // the tolerance.
    return rect_.width == 0 ? std::numeric_limits<double>::infinity() : rect_.width - 2 * padding() + tolerance;
}

double TextLayout::ellipsis_width() const
{
    return face_.glyph(ellipsis[0]).advance;
}

double TextLayout::width(const Line& line) const
{
    return text_.width(line.head) + (line.has_ellipsis ? ellipsis_width() + text_.width(line.tail) : 0);
}

/// The alignments near, centre and far are 0, 1 and 2: the halves of the spare room that go before the text.
double TextLayout::left_of(double line_width) const
{
    int halves = format_.settings.whole(FormatSetting::alignment);
    if (format_.has(GDIPLUS_StringFormatFlags_StringFormatFlagsDirectionRightToLeft))
        halves = 2 - halves;
    // With a width of 100, an em of 12 and a line of 56, the spare room is 40, and 0, 20 or 40 of
    // it goes before the text. A width of 0 makes it negative, so that a far line ends one padding
    // before x.
    return rect_.x + padding() + (rect_.width - 2 * padding() - line_width) * halves / 2;
}

double TextLayout::height() const
{
    return static_cast<double>(lines_.size()) * face_.metrics().line_spacing;
}

double TextLayout::top() const
{
    return rect_.y + (rect_.height - height()) * format_.settings[FormatSetting::line_alignment] / 2;
}

QRectF TextLayout::clip() const
{
    const bool clips = !format_.has(GDIPLUS_StringFormatFlags_StringFormatFlagsNoClip);
    const auto span = [&](double start, double length) {
        // Each axis is judged on its own: one with length 0 stays open while the other still
        // clips.
        return clips && length != 0 ? std::pair(start, length) : std::pair(-1e3 * farthest, 2e3 * farthest);
    };
    const auto [x, width] = span(rect_.x, rect_.width);
    const auto [y, height] = span(rect_.y, rect_.height);
    return {x, y, width, height};
}

TextExtent TextLayout::extent() const
{
    if (lines_.empty())
        return {{rect_.x, rect_.y}};
    double widest = 0;
    for (const Line& line : lines_)
        widest = std::max(widest, width(line));
    // The padding is part of the measured box, but the counts of characters and lines are not
    // reduced by the clip.
    const QRectF box = QRectF(left_of(widest) - padding(), top(), widest + 2 * padding(), height()) & clip();
    return {{box.x(), box.y(), box.width(), box.height()}, code_points_, static_cast<int>(lines_.size())};
}

// Drawing

void TextLayout::draw(QPainter& painter, QRect visible) const
{
    const FaceMetrics& metrics = face_.metrics();
    if (metrics.em < smallest_drawn_em)
        return;
    double baseline = top() + metrics.ascent;
    for (const Line& line : lines_) {
        // The baseline moves on for skipped lines too, so the visible ones keep their places.
        if (baseline + overhang() > visible.top() && baseline - metrics.ascent - overhang() < visible.bottom())
            draw_line(painter, line, {left_of(width(line)), baseline}, visible);
        baseline += metrics.line_spacing;
    }
}

void TextLayout::draw_line(QPainter& painter, const Line& line, QPointF baseline, QRect visible) const
{
    draw_range(painter, line.head, baseline, visible);
    if (line.has_ellipsis) {
        const QPointF start = baseline + QPointF(text_.width(line.head), 0);
        if (start.x() + ellipsis_width() + overhang() > visible.left() && start.x() - overhang() < visible.right())
            face_.draw(painter, start, ellipsis);
        draw_range(painter, line.tail, start + QPointF(ellipsis_width(), 0), visible);
    }
    if (font_style_ & GDIPLUS_FontStyle_FontStyleUnderline)
        draw_rule(painter, baseline, face_.metrics().underline, width(line), visible);
    if (font_style_ & GDIPLUS_FontStyle_FontStyleStrikeout)
        draw_rule(painter, baseline, face_.metrics().strikeout, width(line), visible);
}

/// Draws piece by piece between the control characters. What is out of sight is left out, but a piece that needs
/// shaping is drawn whole: its characters may not stand in their order.
void TextLayout::draw_range(QPainter& painter, Range range, QPointF baseline, QRect visible) const
{
    // These are the places in the text at the two visible edges, each moved outwards by the
    // overhang so that ink leaning in from outside is kept.
    const qsizetype first = text_.head_that_fits(range, visible.left() - overhang() - baseline.x()).end;
    const qsizetype last = text_.head_that_fits(range, visible.right() + overhang() - baseline.x()).end;
    for (qsizetype begin = range.begin; begin <= last && begin < range.end;) {
        auto [piece, is_shaped] = text_.piece_from({begin, range.end}, face_);
        // Moves on by at least one even after an empty piece, or the loop would not end.
        begin = std::max(piece.end, begin + 1);
        if (piece.end <= first)
            continue;
        // The character at the right edge did not fit completely, so the cut goes after it, not
        // before it.
        if (!is_shaped)
            piece = {std::max(piece.begin, first), last < piece.end ? text_.after_character(last) : piece.end};
        // The offset is measured from the start of the range, so leaving out earlier pieces does
        // not shift this one.
        if (piece.size() > 0)
            face_.draw(painter, baseline + QPointF(text_.width({range.begin, piece.begin}), 0), text_.view(piece));
    }
}

void TextLayout::draw_rule(QPainter& painter, QPointF baseline, double drop, double length, QRect visible) const
{
    // Baseline and drop are rounded separately, which keeps their distance the same on every line:
    // 10.4 and 1.4 give 11, where rounding the sum would give 12.
    const QRectF rule(std::round(baseline.x()), std::round(baseline.y()) + std::round(drop), std::round(length),
                      std::round(face_.metrics().line_thickness));
    painter.fillRect((rule & QRectF(visible)).toRect(), painter.pen().color());
}

} // namespace gdi
