/*
 * Turns text into UTF-16 and keeps a running x offset for each unit, so a range's width is one
 * subtraction. The constructor blanks surplus marks first, then adds up glyph advances and
 * corrects shaped words. The other methods work on that result: they find a paragraph, search the
 * offsets for what fits, move the cut to a word boundary and step past spaces or breaks. The
 * searches rely on offsets that do not decrease.
 */
#include "platform/gdi/internal/measured_text.h"

#include "platform/system/code_page.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace gdi {
namespace {

constexpr std::size_t most_bytes = 1 << 20;
constexpr qsizetype longest_shaped_word = 64;
constexpr qsizetype longest_piece = 1024;
constexpr int most_marks_on_a_character = 8;
constexpr int spaces_to_a_tab = 8;

bool is_break(QChar unit)
{
    return unit == u'\r' || unit == u'\n';
}

bool is_space(QChar unit)
{
    return unit == u' ' || unit == u'\t';
}

/// To the next tab stop that is at least a space away.
double tab_width(double position, double space)
{
    const double interval = std::max(spaces_to_a_tab * space, 1.0);
    // With a space of 5 the stops are 40 apart: from 35 a tab is 5 wide, but from 38 it is 42 and
    // ends at 80, because the stop at 40 is less than a space away.
    return space + std::fmod(interval - std::fmod(position + space, interval), interval);
}

} // namespace

// offsets_ takes its size from text_, so text_ has to be declared first. The extra entry is where
// the last character ends.
MeasuredText::MeasuredText(std::string_view text, const Face& face)
    : text_(QString::fromStdU16String(platform::to_wide(text.substr(0, most_bytes)))), offsets_(text_.size() + 1)
{
    drop_surplus_marks();
    measure(face);
}

/// Marks take no room, so without a limit any number of them could be drawn on the same spot.
void MeasuredText::drop_surplus_marks()
{
    int marks = 0;
    for (qsizetype i = 0; i < size(); ++i) {
        const char32_t character = character_at(text_, i);
        // An unprintable character between marks does not restart the count. Surplus marks become
        // null units instead of being removed, so the text keeps its length and offsets_ still
        // matches it.
        if (QChar::isPrint(character) && !QChar::isMark(character))
            marks = 0;
        else if (QChar::isMark(character) && ++marks > most_marks_on_a_character)
            std::fill_n(text_.begin() + i, QChar::requiresSurrogates(character) ? 2 : 1, QChar());
    }
}

void MeasuredText::measure(const Face& face)
{
    const double space = face.glyph(U' ').advance;
    qsizetype paragraph = 0;
    qsizetype word = 0;
    bool word_is_shaped = false;
    const auto end_word = [&](qsizetype end) {
        if (std::exchange(word_is_shaped, false))
            stretch_to({word, end}, face.shaped_width(view({word, end})));
        word = end;
    };

    for (qsizetype i = 0; i < size();) {
        const char32_t character = character_at(text_, i);
        const Face::Glyph glyph = face.glyph(character);
        // The word before has to be settled first, because the next offset builds on one that
        // stretch_to may move. A run of 150 one-unit characters is settled as 64, 64 and 22.
        const bool is_separator = glyph.is_control || character == U' ';
        if (is_separator || i - word >= longest_shaped_word)
            end_word(i);
        // Tab stops count from the start of the current line, not of the whole text.
        const double advance = character == U'\t' ? tab_width(width({paragraph, i}), space) : glyph.advance;
        const double end = offsets_[i] + advance;
        // A surrogate pair's whole advance falls on its first unit, so the second has no width.
        offsets_[++i] = end;
        if (QChar::requiresSurrogates(character))
            offsets_[++i] = end;
        word_is_shaped |= glyph.is_shaped;
        if (is_separator)
            word = i;
        if (is_break(text_.at(i - 1)))
            paragraph = i;
    }
    end_word(size());
}

/// Shares a shaped word's true width among its characters.
void MeasuredText::stretch_to(Range word, double true_width)
{
    const double start = offsets_[word.begin];
    // Offsets 10, 20, 30 with a true width of 15 give a factor of 0.75 and become 10, 17.5, 25. A
    // word whose advances add up to 0 has no proportions to share by and stays at 0.
    const double factor = width(word) > 0 ? true_width / width(word) : 0;
    for (qsizetype i = word.begin + 1; i <= word.end; ++i)
        offsets_[i] = start + (offsets_[i] - start) * factor;
}

int MeasuredText::code_points(Range range) const
{
    return static_cast<int>(std::ranges::count_if(view(range), [](QChar unit) { return !unit.isLowSurrogate(); }));
}

Range MeasuredText::paragraph_from(qsizetype begin) const
{
    return {begin, std::find_if(text_.begin() + begin, text_.end(), is_break) - text_.begin()};
}

qsizetype MeasuredText::after_break(qsizetype end) const
{
    // Two equal units are two breaks: in CR LF LF the first call passes two units and the next
    // call one.
    const bool is_pair = end + 1 < size() && is_break(text_[end + 1]) && text_[end + 1] != text_[end];
    return std::min(end + (is_pair ? 2 : 1), size());
}

Range MeasuredText::head_that_fits(Range range, double room) const
{
    const auto first = offsets_.begin() + range.begin;
    // Offsets 0, 10, 20, 30 and a room of 25: the first offset beyond is 30, so the end is index
    // 2.
    qsizetype end = std::upper_bound(first + 1, offsets_.begin() + range.end + 1, *first + room) - offsets_.begin() - 1;
    while (end > range.begin && end < range.end && continues_character(end))
        --end;
    return {range.begin, end};
}

Range MeasuredText::tail_that_fits(Range range, double room) const
{
    const auto last = offsets_.begin() + range.end;
    // The same offsets and a room of 15 give index 2. Moving further in keeps the result within
    // the room.
    qsizetype begin = std::lower_bound(offsets_.begin() + range.begin, last, *last - room) - offsets_.begin();
    while (begin < range.end && continues_character(begin))
        ++begin;
    return {begin, range.end};
}

Range MeasuredText::cut_at_word(Range range) const
{
    if (range.end == size() || is_space(text_[range.end]) || is_break(text_[range.end]))
        return range;
    if (!line_breaks_)
        line_breaks_.emplace(QTextBoundaryFinder::Line, text_);
    // The range's begin is not tried, so a cut never leaves the result empty.
    for (qsizetype end = range.end; end > range.begin; --end) {
        line_breaks_->setPosition(end);
        if (line_breaks_->isAtBoundary())
            return {range.begin, end};
    }
    return range;
}

Range MeasuredText::without_trailing_spaces(Range range) const
{
    while (range.size() > 0 && is_space(text_[range.end - 1]))
        --range.end;
    return range;
}

qsizetype MeasuredText::after_spaces(qsizetype index) const
{
    return std::find_if_not(text_.begin() + index, text_.end(), is_space) - text_.begin();
}

qsizetype MeasuredText::after_character(qsizetype index) const
{
    do
        ++index;
    while (index < size() && continues_character(index));
    return index;
}

std::pair<Range, bool> MeasuredText::piece_from(Range range, const Face& face) const
{
    qsizetype end = range.begin;
    bool is_shaped = false;
    // One glyph that needs shaping marks the whole piece. A caller has to step over a control
    // character itself, or it gets the same empty piece again.
    while (end < range.end && end - range.begin < longest_piece) {
        const char32_t character = character_at(text_, end);
        const Face::Glyph glyph = face.glyph(character);
        if (glyph.is_control)
            break;
        is_shaped |= glyph.is_shaped;
        end += QChar::requiresSurrogates(character) ? 2 : 1;
    }
    return {{range.begin, end}, is_shaped};
}

bool MeasuredText::continues_character(qsizetype index) const
{
    return text_[index].isLowSurrogate() || QChar::isMark(character_at(text_, index));
}

} // namespace gdi
