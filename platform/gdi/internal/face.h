// A font at one size in pixels, ready to be measured and drawn.
#pragma once

#include "platform/gdi/internal/families.h"

#include <QFont>
#include <QRawFont>

#include <array>
#include <optional>
#include <unordered_map>

class QPainter;

namespace gdi {

/// In pixels. Distances are from the baseline, downwards.
struct FaceMetrics {
    double em;
    double ascent;
    double line_spacing;
    double underline;
    double strikeout;
    double line_thickness;
};

class Face {
public:
    struct Glyph {
        double advance = 0;
        std::uint32_t index = 0; ///< 0 when the font lacks the character and another must stand in.
        bool is_control = false; ///< Never drawn.
        bool is_shaped = false;  ///< Its form or place depends on its neighbours.
    };

    /// From a cache; valid until the next call. `hint` is a text rendering hint.
    static const Face& find(const Family&, int style, double em, int hint);

    const FaceMetrics& metrics() const { return metrics_; }
    bool is_smooth() const { return smooth_; }

    Glyph glyph(char32_t) const;
    double shaped_width(QStringView) const;

    /// Draws a text without control characters in the painter's pen.
    void draw(QPainter&, QPointF baseline, QStringView) const;

private:
    Face(const Family&, int style, double em, int hint);

    Glyph look_up(char32_t) const;
    bool draw_unshaped(QPainter&, QPointF baseline, QStringView) const;

    bool smooth_;
    double scale_ = 1; ///< From the font's own size to the em; Qt's fonts come in whole and moderate sizes only.
    QFont font_;
    QRawFont raw_font_;
    FaceMetrics metrics_;
    mutable std::array<std::optional<Glyph>, 128> ascii_glyphs_;
    mutable std::unordered_map<char32_t, Glyph> other_glyphs_;
};

/// The character that begins at an index.
char32_t character_at(QStringView, qsizetype index);

} // namespace gdi
