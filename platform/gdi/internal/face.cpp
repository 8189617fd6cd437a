/*
 * Turns a family, a style, an em in pixels and a rendering hint into a font that Qt can measure
 * and draw. Faces come from a cache, and each builds its glyph records on first use, so that
 * measuring and drawing work from the same advances. Qt's font has a whole, moderate size, and a
 * scale makes up the difference to the em. Drawing tries known glyphs first and leaves the rest to
 * Qt's shaping. Neither cache takes a lock, so calls must not overlap.
 */
#include "platform/gdi/internal/face.h"

#include "platform/gdi/types.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QVarLengthArray>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <map>
#include <tuple>
#include <utility>

namespace gdi {
namespace {

constexpr std::size_t most_cached_faces = 256;
constexpr std::size_t most_cached_glyphs = 8192;
constexpr double smallest_fitted_size = 4;
constexpr double largest_font_size = 256;

using FaceCache = std::map<std::tuple<const Family*, int, double, int>, Face>;

/// Qt has no fonts without an application object. One made here lives as long as the process.
void ensure_application()
{
    if (QCoreApplication::instance())
        return;
    // Qt keeps referring to the count and the arguments for as long as the application lives, so
    // they are static.
    static char name[] = "penwick", option[] = "-platform", offscreen[] = "offscreen";
    static char* arguments[] = {name, option, offscreen, nullptr};
    static int count = 3;
    // Qt switches to the user's locale, which would change how the rest of the program reads and writes numbers.
    const std::string locale = std::setlocale(LC_ALL, nullptr);
    QGuiApplication::setDesktopSettingsAware(false);
    // Without a desktop session Qt would warn of a missing runtime folder, which nothing here needs.
    QLoggingCategory::defaultCategory()->setEnabled(QtWarningMsg, false);
    new QGuiApplication(count, arguments);
    QLoggingCategory::defaultCategory()->setEnabled(QtWarningMsg, true);
    std::setlocale(LC_ALL, locale.c_str());
}

/// Fonts must go before the application object does, and never after it.
FaceCache& face_cache()
{
    static FaceCache* cache = nullptr;
    if (!cache) {
        ensure_application();
        cache = new FaceCache;
        // Runs as the application object is destroyed. Clearing the pointer too lets a later call
        // build a new cache instead of using the deleted one.
        qAddPostRoutine([] { delete std::exchange(cache, nullptr); });
    }
    return *cache;
}

bool is_single_bit(int hint)
{
    return hint == GDIPLUS_TextRenderingHint_TextRenderingHintSingleBitPerPixelGridFit
           || hint == GDIPLUS_TextRenderingHint_TextRenderingHintSingleBitPerPixel;
}

/// Single-bit glyphs are fitted both ways, since they can only start on a whole pixel; smooth ones keep their true
/// widths and are placed in between.
QFont::HintingPreference hinting_of(int hint)
{
    // The two hints without grid fitting go first, since is_single_bit() is true of one of them as
    // well.
    if (hint == GDIPLUS_TextRenderingHint_TextRenderingHintSingleBitPerPixel
        || hint == GDIPLUS_TextRenderingHint_TextRenderingHintAntiAlias)
        return QFont::PreferNoHinting;
    return is_single_bit(hint) ? QFont::PreferFullHinting : QFont::PreferVerticalHinting;
}

/// Scaled from a large size, because Qt rounds the metrics of a small one.
FaceMetrics metrics_of(QRawFont font, double em)
{
    constexpr double reference_size = 2048;
    font.setPixelSize(reference_size);
    const double scale = em / reference_size;
    return {.em = em,
            .ascent = font.ascent() * scale,
            .line_spacing = std::max((font.ascent() + font.descent() + font.leading()) * scale, em / 2),
            .underline = std::max(font.underlinePosition() * scale, 1.0),
            .strikeout = -0.28 * em,
            .line_thickness = std::max(font.lineThickness() * scale, 1.0)};
}

bool is_control(char32_t character)
{
    const auto category = QChar::category(character);
    return category == QChar::Other_Control || category == QChar::Separator_Line
           || category == QChar::Separator_Paragraph;
}

// True sends a text the slower way through Qt, so scripts that are not listed count as shaped, as
// do marks and format characters such as joiners.
bool is_shaped(char32_t character)
{
    static constexpr QChar::Script plain_scripts[] = {
        QChar::Script_Common, QChar::Script_Latin,    QChar::Script_Greek,    QChar::Script_Cyrillic,
        QChar::Script_Han,    QChar::Script_Hiragana, QChar::Script_Katakana, QChar::Script_Unknown};
    return QChar::isMark(character) || QChar::category(character) == QChar::Other_Format
           || std::ranges::count(plain_scripts, QChar::script(character)) == 0;
}

} // namespace

char32_t character_at(QStringView text, qsizetype index)
{
    // For the pair D83D DE00, index 0 gives 1F600 and index 1 gives DE00: half a pair comes back
    // as it is. The index must lie within the text.
    const bool is_pair = text[index].isHighSurrogate() && index + 1 < text.size() && text[index + 1].isLowSurrogate();
    return is_pair ? QChar::surrogateToUcs4(text[index], text[index + 1]) : text[index].unicode();
}

const Face& Face::find(const Family& family, int style, double em, int hint)
{
    FaceCache& cache = face_cache();
    // Underline and strikeout are masked out, so styles that differ only in them share a face. The
    // family's address can serve as a key because the list of families never changes.
    const std::tuple key(&family, style & GDIPLUS_FontStyle_FontStyleBoldItalic, em, hint);
    if (const auto found = cache.find(key); found != cache.end())
        return found->second;
    // A full cache is emptied whole, which ends every reference handed out before.
    if (cache.size() == most_cached_faces)
        cache.clear();
    return cache.emplace(key, Face(family, style, em, hint)).first->second;
}

Face::Face(const Family& family, int style, double em, int hint) : smooth_(!is_single_bit(hint))
{
    const bool can_fit = em >= smallest_fitted_size && em <= largest_font_size;
    const auto hinting = can_fit ? hinting_of(hint) : QFont::PreferNoHinting;
    // A smooth em of 13.4 gives size 13 and scale 1.03, and an em of 1000 gives 256 and 3.90625.
    // With full hinting the scale stays 1, so 13.4 is simply drawn at 13.
    const double size = std::round(std::clamp(em, smallest_fitted_size, largest_font_size));
    if (hinting != QFont::PreferFullHinting)
        scale_ = em / size;

    font_.setFamilies({QString::fromStdString(family.installed_name)});
    font_.setPixelSize(static_cast<int>(size));
    font_.setBold(style & GDIPLUS_FontStyle_FontStyleBold);
    font_.setItalic(style & GDIPLUS_FontStyle_FontStyleItalic);
    font_.setKerning(false);
    // Outlines fitted to the pixel grid would no longer match it once stretched, so hinting needs
    // a scale of 1.
    font_.setHintingPreference(scale_ == 1 ? hinting : QFont::PreferNoHinting);
    font_.setStyleStrategy(smooth_ ? QFont::StyleStrategy(QFont::PreferAntialias | QFont::NoSubpixelAntialias)
                                   : QFont::NoAntialias);
    raw_font_ = QRawFont::fromFont(font_, QFontDatabase::Any);
    metrics_ = metrics_of(raw_font_, em);
}

Face::Glyph Face::glyph(char32_t character) const
{
    if (character < ascii_glyphs_.size()) {
        auto& glyph = ascii_glyphs_[character];
        return glyph ? *glyph : glyph.emplace(look_up(character));
    }
    if (const auto found = other_glyphs_.find(character); found != other_glyphs_.end())
        return found->second;
    // Glyphs are returned by value, so emptying the table leaves callers' copies intact.
    if (other_glyphs_.size() == most_cached_glyphs)
        other_glyphs_.clear();
    return other_glyphs_[character] = look_up(character);
}

Face::Glyph Face::look_up(char32_t character) const
{
    if (is_control(character))
        return {.is_control = true};
    const QString text = QString::fromUcs4(&character, 1);
    const double advance = shaped_width(text);
    // Below the smallest fitted size advances stay fractional even for single-bit text: one of 0.4
    // would round to 0 and pile up the characters.
    const bool whole_pixels = !smooth_ && metrics_.em >= smallest_fitted_size;
    return {.advance = whole_pixels ? std::round(advance) : advance,
            .index = raw_font_.glyphIndexesForString(text).value(0),
            .is_shaped = is_shaped(character)};
}

double Face::shaped_width(QStringView text) const
{
    return std::max(QFontMetricsF(font_).horizontalAdvance(text.toString()), 0.0) * scale_;
}

void Face::draw(QPainter& painter, QPointF baseline, QStringView text) const
{
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing, smooth_);
    baseline = {smooth_ ? baseline.x() : std::round(baseline.x()), std::round(baseline.y())};
    // The transform carries the baseline, so the text itself then starts at the origin. It
    // replaces any transform the painter had, and the reset below does not bring that back.
    if (scale_ != 1)
        painter.setTransform({scale_, 0, 0, scale_, baseline.x(), baseline.y()});
    const QPointF origin = scale_ != 1 ? QPointF() : baseline;
    if (!draw_unshaped(painter, origin, text)) {
        painter.setFont(font_);
        painter.drawText(origin, text.toString());
    }
    if (scale_ != 1)
        painter.resetTransform();
}

/// Most text needs no shaping, and its glyphs are known already: that is several times as fast.
bool Face::draw_unshaped(QPainter& painter, QPointF baseline, QStringView text) const
{
    // Glyphs are only collected here. Every return of false comes before anything is painted, so
    // draw() can start over with Qt.
    QVarLengthArray<quint32> indexes;
    QVarLengthArray<QPointF> positions;
    double x = 0;
    for (const QChar unit : text) {
        if (unit.isSurrogate())
            return false;
        const Glyph next = glyph(unit.unicode());
        if (next.is_shaped || next.index == 0)
            return false;
        indexes.append(next.index);
        // The painter's transform multiplies by the scale again: at 3.90625, a glyph due at 500
        // pixels is placed at 128.
        positions.append({x / scale_, 0});
        x += next.advance;
    }
    QGlyphRun run;
    run.setRawFont(raw_font_);
    // The run refers to these arrays without copying them, so they must last until it is drawn.
    run.setRawData(indexes.data(), positions.data(), static_cast<int>(indexes.size()));
    painter.drawGlyphRun(baseline, run);
    return true;
}

} // namespace gdi
