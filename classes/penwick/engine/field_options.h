#pragma once

#include "nxl/constants/gdiplus_enumerations.h"

#include <string>
#include <string_view>

namespace classes {

/// What a field's two option lists say. An empty text or a number that is not above 0 leaves the matter to the job.
/// Unknown options are ignored, and of two that conflict the later one holds.
struct FieldOptions {
    /// With its quotes.
    std::string comment;
    std::string font_name;
    double font_size = 0;
    bool bold = false;
    int alignment = GDIPLUS_StringAlignment_StringAlignmentNear;
    double line_count = 0;
    /// The least font size, as a percentage of the field's height.
    double font_percentage = 0;

    void read_extra(std::string_view token);
    void read_extra1(std::string_view token);

    /// Never empty: a blank stands in for no text.
    std::string comment_text() const;
};

} // namespace classes
