#pragma once

#include "sourcetree/drawing/colour_selector.h"

namespace forms {

/// Page 5 of the text form: the background and the picture.
struct ResultPage {
    /// Its size is that of every bitmap drawn or measured.
    ui::Image& picture;
    ColourSelector background;
    quorframe::ccmndbtn& cycle_button;

    static ResultPage lay_out(ui::Page& page);

    /// Leaves the button's caption.
    void reset() const;
};

} // namespace forms
