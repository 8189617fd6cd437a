// The controls of the basic tests form, page by page.
#pragma once

#include "quorframe/layout/pages.h"
#include "sourcetree/drawing/code_boxes.h"
#include "sourcetree/drawing/colour_selector.h"

namespace forms {

struct BasicTestControls {
    static constexpr int bitmap_side = 150;
    static constexpr int content_width = 896;
    static constexpr int content_height = quorframe::grid::span(6, quorframe::grid::row_height);

    struct Bitmap {
        quorframe::ccmndbtn& create;
        quorframe::ccmndbtn& view;
        quorframe::ccmndbtn& dispose;
        CodeBoxes codes;
        ui::Image& picture;
    };

    struct Setting {
        quorframe::ceditbox& input;
        quorframe::ceditbox& output;
    };

    /// Two boxes, for x and y.
    struct Pair {
        quorframe::ceditbox& x;
        quorframe::ceditbox& y;
    };

    struct Complex {
        Pair resolution;
        Pair origin;
        Pair new_origin;
        ColourSelector proposed;
        quorframe::ceditbox& object_swatch;
        quorframe::ceditbox& pixel_swatch;
    };

    Bitmap bitmap;
    /// In the order of graphics_settings.
    std::vector<Setting> settings;
    Complex complex;
    CodeBoxes graphics_codes;

    static BasicTestControls lay_out(ui::Form& form);
};

} // namespace forms
