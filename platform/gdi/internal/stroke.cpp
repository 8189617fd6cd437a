#include "platform/gdi/internal/stroke.h"

#include <QTransform>

#include <algorithm>
#include <numbers>
#include <numeric>

namespace gdi {
namespace {

using std::numbers::pi;
using std::numbers::sqrt2;
using std::numbers::sqrt3;

/// Points on the unit circle, close enough together to look round at the given radius.
QPolygonF arc(double from_angle, double to_angle, double radius)
{
    const int steps = static_cast<int>(std::clamp(4 * std::sqrt(radius), 4.0, 128.0)) * 2;
    QPolygonF points;
    for (int step = 0; step <= steps; ++step) {
        const double angle = std::lerp(from_angle, to_angle, static_cast<double>(step) / steps);
        points << QPointF(std::cos(angle), std::sin(angle));
    }
    return points;
}

/// In half widths, for a line that comes from the left and ends at (0, 0). Empty for a flat end.
QPolygonF cap_outline(int cap, double width)
{
    switch (cap) {
    case GDIPLUS_LineCap_LineCapSquare: return {{{0, -1}, {1, -1}, {1, 1}, {0, 1}}};
    case GDIPLUS_LineCap_LineCapRound: return arc(-pi / 2, pi / 2, width / 2);
    case GDIPLUS_LineCap_LineCapTriangle: return {{{0, -1}, {1, 0}, {0, 1}}};
    case GDIPLUS_LineCap_LineCapSquareAnchor:
        return {{{-sqrt2, -sqrt2}, {sqrt2, -sqrt2}, {sqrt2, sqrt2}, {-sqrt2, sqrt2}}};
    case GDIPLUS_LineCap_LineCapRoundAnchor: return QTransform::fromScale(2, 2).map(arc(-pi, pi, width));
    case GDIPLUS_LineCap_LineCapDiamondAnchor: return {{{-2, 0}, {0, -2}, {2, 0}, {0, 2}}};
    case GDIPLUS_LineCap_LineCapArrowAnchor: return {{{-sqrt3, -2}, {sqrt3, 0}, {-sqrt3, 2}}};
    default: return {};
    }
}

/// The outer edge of a right-angled turn to the right at (0, 0), in half widths.
QPolygonF join_outline(int join, double miter_limit, double width)
{
    const QPointF start(0, -1), end(1, 0);
    if (join == GDIPLUS_LineJoin_LineJoinRound)
        return arc(-pi / 2, 0, width / 2);
    const bool exceeds_limit = miter_limit < sqrt2;
    if (join == GDIPLUS_LineJoin_LineJoinBevel || (exceeds_limit && join == GDIPLUS_LineJoin_LineJoinMiterClipped))
        return {{start, end}};
    const double reach = exceeds_limit ? miter_limit * sqrt2 - 1 : 1;
    return {{start, {reach, -1}, {1, -reach}, end}};
}

} // namespace

QPointF Stroke::Frame::at(double along, double across) const
{
    return origin + direction * along + QPointF(-direction.y(), direction.x()) * across;
}

bool Stroke::is_plain(const Pen& pen)
{
    return pen.settings.whole(PenSetting::dash_style) == GDIPLUS_Dashstyle_dashstylesolid && pen.compound.empty()
           && cap_outline(pen.settings.whole(PenSetting::start_cap), 1).empty()
           && cap_outline(pen.settings.whole(PenSetting::end_cap), 1).empty();
}

void Stroke::add_line(QPointF from, QPointF to)
{
    const double distance = std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF direction = distance > 1e-9 ? (to - from) / distance : QPointF(1, 0);
    // Half a pixel more at each end takes in both end pixels.
    const Frame start = Frame{from, direction}.moved(-0.5);
    const double length = distance + 1;
    for (const Stretch& dash : dashes(start, length, 0))
        add_dash(start, dash, length, false);
    add_cap(start.turned_back(), pen_.settings.whole(PenSetting::start_cap));
    add_cap(start.moved(length), pen_.settings.whole(PenSetting::end_cap));
}

void Stroke::add_rectangle(QRectF rect)
{
    const std::pair<Frame, double> sides[] = {
        {{rect.topLeft(), {1, 0}}, rect.width()},
        {{rect.topRight(), {0, 1}}, rect.height()},
        {{rect.bottomRight(), {-1, 0}}, rect.width()},
        {{rect.bottomLeft(), {0, -1}}, rect.height()},
    };
    double travelled = 0;
    for (const auto& [side, length] : sides) {
        for (const Stretch& dash : dashes(side, length, travelled))
            add_dash(side, dash, length, true);
        travelled += length;
        if (const Frame corner = side.moved(length); !dashes(corner, 1e-3, travelled).empty())
            add_corner(corner);
    }
}

/// In half widths, from the left edge of the line.
std::vector<Stroke::Stretch> Stroke::stripes() const
{
    if (pen_.compound.empty())
        return {{-1, 1}};
    std::vector<Stretch> stripes;
    for (std::size_t i = 0; i < pen_.compound.size(); i += 2)
        stripes.emplace_back(2.0 * pen_.compound[i] - 1, 2.0 * pen_.compound[i + 1] - 1);
    return stripes;
}

/// Lengths of dashes and gaps in turn, in pen widths.
std::span<const double> Stroke::dash_pattern() const
{
    static constexpr double dash_dot_dot[] = {3, 1, 1, 1, 1, 1};
    switch (pen_.settings.whole(PenSetting::dash_style)) {
    case GDIPLUS_Dashstyle_dashstyledash: return std::span(dash_dot_dot).first(2);
    case GDIPLUS_Dashstyle_DashStyleDot: return std::span(dash_dot_dot).last(2);
    case GDIPLUS_Dashstyle_DashStyleDashDot: return std::span(dash_dot_dot).first(4);
    case GDIPLUS_Dashstyle_DashStyleDashDotDot: return dash_dot_dot;
    default: return {};
    }
}

/// Only the dashes that can reach the shape's bounds, so that a line's length costs nothing.
std::vector<Stroke::Stretch> Stroke::dashes(Frame line, double length, double travelled) const
{
    const auto pattern = dash_pattern();
    if (pattern.empty())
        return {{0, length}};

    const QRectF bounds = shape_.bounds();
    const double middle = QPointF::dotProduct(bounds.center() - line.origin, line.direction);
    const double reach = std::hypot(bounds.width(), bounds.height()) / 2 + width_;
    const double first = std::max(0.0, middle - reach);
    const double last = std::min(length, middle + reach);

    const double widths = std::accumulate(pattern.begin(), pattern.end(), 0.0);
    const double phase = first + travelled + std::fmod(pen_.settings[PenSetting::dash_offset], widths) * width_;
    double position = first - (phase - std::floor(phase / (widths * width_)) * widths * width_);

    std::vector<Stretch> dashes;
    for (std::size_t i = 0; position < last; i = (i + 2) % pattern.size()) {
        const double end = position + pattern[i] * width_;
        if (end > first)
            dashes.emplace_back(std::max(position, 0.0), std::min(end, length));
        position = end + pattern[i + 1] * width_;
    }
    return dashes;
}

/// A dash's caps are part of its length. The ends of the whole line have caps of their own.
void Stroke::add_dash(Frame line, Stretch dash, double length, bool between_corners)
{
    auto [begin, end] = dash;
    const int cap = pen_.settings.whole(PenSetting::dash_cap);
    const double half = width_ / 2;
    if (cap != GDIPLUS_Dashcap_dashcapflat && begin > 0) {
        begin = std::min(begin + half, end);
        add_cap(line.moved(begin).turned_back(), cap);
    }
    if (cap != GDIPLUS_Dashcap_dashcapflat && end < length) {
        end = std::max(end - half, begin);
        add_cap(line.moved(end), cap);
    }
    for (const auto& [left, right] : stripes()) {
        // A stripe on the inside of a corner meets the next side's stripe early.
        const double inset = between_corners ? std::max(left * half, 0.0) : 0;
        const double from = std::max(begin, inset);
        const double to = std::min(end, length - inset);
        if (from < to)
            add_piece(line, {{{from, left * half}, {to, left * half}, {to, right * half}, {from, right * half}}}, 1);
    }
}

void Stroke::add_cap(Frame end, int cap)
{
    add_piece(end, cap_outline(cap, width_), width_ / 2);
}

/// Fills the wedge that two sides leave open on the outside of their corner, stripe by stripe.
void Stroke::add_corner(Frame corner)
{
    const QPolygonF edge =
        join_outline(pen_.settings.whole(PenSetting::line_join), pen_.settings[PenSetting::miter_limit], width_);
    for (const auto& [left, right] : stripes()) {
        const double outer = std::max(-left, 0.0);
        const double inner = std::max(-right, 0.0);
        for (qsizetype i = 1; i < edge.size(); ++i)
            add_piece(corner, {{edge[i - 1] * outer, edge[i] * outer, edge[i] * inner, edge[i - 1] * inner}},
                      width_ / 2);
    }
}

void Stroke::add_piece(Frame frame, const QPolygonF& outline, double scale)
{
    if (outline.empty())
        return;
    QPolygonF piece;
    piece.reserve(outline.size());
    for (const QPointF point : outline)
        piece << frame.at(point.x() * scale, point.y() * scale);
    shape_.add(std::move(piece));
}

} // namespace gdi
