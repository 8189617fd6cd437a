// A text and where each of its characters would stand if it were all one line.
#pragma once

#include "platform/gdi/internal/face.h"

#include <QTextBoundaryFinder>

#include <string_view>
#include <vector>

namespace gdi {

/// Indexes of UTF-16 units, the end excluded.
struct Range {
    qsizetype begin = 0;
    qsizetype end = 0;

    qsizetype size() const { return end - begin; }
};

class MeasuredText {
public:
    /// Takes at most the first MiB.
    MeasuredText(std::string_view text, const Face&);

    qsizetype size() const { return text_.size(); }
    QStringView view(Range range) const { return QStringView(text_).sliced(range.begin, range.size()); }
    double width(Range range) const { return offsets_[range.end] - offsets_[range.begin]; }
    int code_points(Range) const;

    /// Up to the next line break or the text's end.
    Range paragraph_from(qsizetype begin) const;
    /// CR LF, LF CR, CR and LF are each one break.
    qsizetype after_break(qsizetype paragraph_end) const;

    /// The longest start, or end, of a range that is no wider than the room. It may be empty.
    Range head_that_fits(Range, double room) const;
    Range tail_that_fits(Range, double room) const;

    /// Back to the last place where a line may break; as it is when there is none.
    Range cut_at_word(Range) const;
    Range without_trailing_spaces(Range) const;
    qsizetype after_spaces(qsizetype index) const;

    /// A character and its combining marks are never parted.
    qsizetype after_character(qsizetype index) const;

    /// The start of a range that can be drawn in one call, and whether it needs shaping. Empty at a control character.
    std::pair<Range, bool> piece_from(Range, const Face&) const;

private:
    void drop_surplus_marks();
    void measure(const Face&);
    void stretch_to(Range word, double width);
    bool continues_character(qsizetype index) const;

    QString text_;
    std::vector<double> offsets_;
    mutable std::optional<QTextBoundaryFinder> line_breaks_; ///< Made on first need, which most texts never have.
};

} // namespace gdi
