#pragma once

#include "sourcetree/drawing/colour_selector.h"
#include "sourcetree/texttest/style_buttons.h"

namespace forms {

/// Page 1 of the text form: the font and its colour.
struct FontPage {
    quorframe::ccombotype0& family_list;
    quorframe::ccombotype0& size_list;
    StyleButtons styles;
    ColourSelector colour;
    quorframe::ccmndbtn& cycle_button;

    static FontPage lay_out(ui::Page& page, const std::string& start_folder);

    void fill_lists(const host::Array& families) const;
    /// Leaves the style buttons.
    void reset() const;

    // A text that is no item of its list counts as typed.
    const std::string& family() const { return family_list.combo1.displayvalue(); }
    double size() const { return host::number_of(size_list.combo1.displayvalue()); }
};

} // namespace forms
