// The controls of the lines, rectangles and fills form.
#pragma once

#include "quorframe/layout/pages.h"
#include "sourcetree/drawandfilltest/figure_group.h"
#include "sourcetree/drawing/code_boxes.h"
#include "sourcetree/drawing/colour_selector.h"

namespace forms {

struct DrawAndFillControls {
    // The bitmap that is created and the area laid out for its picture both take their size from
    // these two.
    static constexpr int bitmap_width = 300;
    static constexpr int bitmap_height = 125;
    static constexpr int content_width = 968;
    static constexpr int content_height = quorframe::grid::span(6, quorframe::grid::row_height);

    struct Result {
        ColourSelector background;
        quorframe::ccmndbtn& background_button;
        ui::Image& picture;
    };

    // Group n is at index n - 1. The form keeps a pointer to an element, so the vector must not
    // grow after layout.
    std::vector<FigureGroup> groups;
    Result result;
    CodeBoxes errors;
    quorframe::ceditbox& last_group;

    static DrawAndFillControls lay_out(ui::Form& form);
};

} // namespace forms
