#pragma once

#include "classes/gdiplus/gdigraphics.h"
#include "classes/penwick/engine/field_options.h"
#include "classes/penwick/engine/field_table.h"

namespace classes {

/// What the job decides for every field of a page.
struct PageStyle {
    // Pixels to a unit of the source page.
    double across = 1;
    double down = 1;

    uint32_t ink = 0;
    std::string font_name;
    double font_size = 0;
    double font_percentage = 0;
    int font_style = 0;
};

struct FailedStep {
    /// The lasterrorcode of the drawing object.
    int code = 0;
    /// Names the step in the status text.
    std::string_view word;
};

/// Draws fields by their types, with the tools that the graphics holds.
class FieldPainter {
public:
    /// Nothing when all went well.
    using Outcome = std::optional<FailedStep>;

    FieldPainter(gdigraphics& graphics, const FieldTable& fields, PageStyle style)
        : graphics_(graphics), fields_(fields), style_(std::move(style))
    {
    }

    /// A type that is not known draws nothing, and does not fail.
    Outcome draw(const Field& field, const FieldOptions& options) const;

private:
    struct Text {
        std::string content;
        /// The lines share the field's height.
        double lines = 1;
        int line_alignment = GDIPLUS_StringAlignment_StringAlignmentCenter;
        bool checks_brush = true;
    };

    static Text multiline_text(const Field& field, const FieldOptions& options);
    gdi::Rect pixels_of(const Field& field) const;
    double font_size(const Text& text, double height, const FieldOptions& options) const;

    Outcome draw_text(const Text& text, gdi::Rect box, const FieldOptions& options) const;
    Outcome draw_line(gdi::Point from, gdi::Point to, double thickness) const;
    Outcome draw_check_mark(const Field& checkbox) const;

    gdigraphics& graphics_;
    const FieldTable& fields_;
    PageStyle style_;
};

} // namespace classes
