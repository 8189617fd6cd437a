#include "classes/penwick/engine/field_painter.h"

#include "host/core/extensions.h"
#include "host/core/value_text.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace classes {

using std::trunc;

namespace {

/// The steps of a field go on after one has failed, and the last failure counts.
struct Steps {
    FieldPainter::Outcome outcome;

    void check(const gdiobject& object, std::string_view word)
    {
        if (!object.succeeded())
            outcome = FailedStep{object.lasterrorcode.integer(), word};
    }
};

void place(gdipoints_rectangle_f& rectangle, gdi::Rect box)
{
    rectangle.clear();
    rectangle.x1_assign(trunc(box.x));
    rectangle.y1_assign(trunc(box.y));
    rectangle.x2_assign(trunc(box.x + box.width));
    rectangle.y2_assign(trunc(box.y + box.height));
}

/// A line of one pixel has no direction and would be drawn level, so an upright one gets a length too small to see.
double lower_end(gdi::Rect box)
{
    constexpr double hint_of_length = 1e-6;
    const double end = trunc(box.y + box.height - 1);
    return end == trunc(box.y) ? end + hint_of_length : end;
}

/// As they are drawn: CR and LF side by side are one break, and a break at the end starts no line.
double count_lines(std::string_view text)
{
    double lines = 1;
    for (size_t at = text.find_first_of("\r\n"); at != std::string_view::npos; at = text.find_first_of("\r\n", at)) {
        const auto pair = text.substr(at, 2);
        at += pair == "\r\n" || pair == "\n\r" ? 2 : 1;
        lines += at < text.size() ? 1 : 0;
    }
    return lines;
}

} // namespace

FieldPainter::Outcome FieldPainter::draw(const Field& field, const FieldOptions& options) const
{
    const auto type = host::without_trailing_blanks(field.type);
    const gdi::Rect box = pixels_of(field);
    if (type == "clabel" || type == "singlelineeditbox")
        return draw_text({.content = std::string(host::trimmed(field.value)), .checks_brush = type != "clabel"}, box,
                         options);
    if (type == "multilineeditbox")
        return draw_text(multiline_text(field, options), box, options);
    if (type == "comment")
        return draw_text({options.comment_text()}, box, options);
    const gdi::Point corner{trunc(box.x), trunc(box.y)};
    if (type == "hline")
        return draw_line(corner, {trunc(box.x + box.width - 1), corner.y}, box.height);
    if (type == "vline")
        return draw_line(corner, {corner.x, lower_end(box)}, box.width);
    if (type == "checkbox")
        return draw_check_mark(field);
    return std::nullopt;
}

/// Without a line count the text has as many lines as it brings.
FieldPainter::Text FieldPainter::multiline_text(const Field& field, const FieldOptions& options)
{
    const bool has_count = options.line_count >= 1;
    const int limit = has_count ? host::whole(options.line_count) : INT_MAX;
    const host::Value text = host::call_function("SCRIPT_MultiLineBoxParseText", {host::trimmed(field.value), limit});
    return {text.text(), has_count ? options.line_count : count_lines(text.text()),
            GDIPLUS_StringAlignment_StringAlignmentNear};
}

gdi::Rect FieldPainter::pixels_of(const Field& field) const
{
    return {field.left * style_.across, field.top * style_.down, field.width * style_.across,
            field.height * style_.down};
}

/// The size that was asked for, or the share of the field's height if that is larger.
double FieldPainter::font_size(const Text& text, double height, const FieldOptions& options) const
{
    const double percentage = options.font_percentage > 0 ? options.font_percentage : style_.font_percentage;
    const double by_height = trunc(trunc(height * percentage / 100) / text.lines);
    return std::max(options.font_size > 0 ? options.font_size : style_.font_size, by_height);
}

FieldPainter::Outcome FieldPainter::draw_text(const Text& text, gdi::Rect box, const FieldOptions& options) const
{
    Steps steps;
    auto& font = graphics_.a_font;
    font.create(options.font_name.empty() ? style_.font_name : options.font_name, font_size(text, box.height, options),
                options.bold ? GDIPLUS_FontStyle_FontStyleBold : style_.font_style, GDIPLUS_Unit_UnitPixel);
    steps.check(font, "Font");

    auto& rectangle = graphics_.gdipoints_rectangle_f1;
    place(rectangle, box);
    rectangle.rect_memoryallocate();
    rectangle.rect_set();
    steps.check(rectangle, "Rect");

    graphics_.a_stringformat.gdi_stringformatalign = options.alignment;
    graphics_.a_stringformat.gdi_stringformatlinealign = text.line_alignment;
    graphics_.a_brush.gdi_setsolidfillcolor(style_.ink);
    if (text.checks_brush)
        steps.check(graphics_.a_brush, "Brush");

    // Without its font this could only fail too, and hide the cause.
    if (font.succeeded()) {
        graphics_.string_draw(text.content, font, rectangle, graphics_.a_stringformat, graphics_.a_brush);
        steps.check(graphics_, "String Draw");
    }

    rectangle.rect_memorydeallocate();
    steps.check(rectangle, "Rect");
    return steps.outcome;
}

FieldPainter::Outcome FieldPainter::draw_line(gdi::Point from, gdi::Point to, double thickness) const
{
    Steps steps;
    auto& pen = graphics_.a_pen;
    pen.gdi_pencolor = style_.ink;
    pen.gdi_penwidth = std::max(thickness, 1.0);
    steps.check(pen, "Line Draw");
    graphics_.draw_line(pen.gdihandle(), from.x, from.y, to.x, to.y);
    steps.check(graphics_, "Line Draw");
    return steps.outcome;
}

/// The place of each choice is a field of its own, such as "planvalue2" for the second choice of "plan".
FieldPainter::Outcome FieldPainter::draw_check_mark(const Field& checkbox) const
{
    const double choice = host::number_of(checkbox.value);
    if (choice <= 0 || choice > host::number_of(checkbox.extra))
        return std::nullopt;
    const size_t row = fields_.seek(checkbox.name + "value" + host::whole_text(choice));
    if (row == 0 || !host::contains(fields_[row].extra, "fill"))
        return std::nullopt;

    const gdi::Rect box = pixels_of(fields_[row]);
    graphics_.a_brush.gdi_setsolidfillcolor(style_.ink);
    graphics_.fill_rectangle(graphics_.a_brush.gdihandle(), trunc(box.x), trunc(box.y), trunc(box.height),
                             trunc(box.width));
    Steps steps;
    steps.check(graphics_, "");
    return steps.outcome;
}

} // namespace classes
