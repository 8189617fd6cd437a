#pragma once

#include "sourcetree/drawing/colour_selector.h"

namespace forms {

/// Page 3 of the text form: the rectangle that the text is laid out in, with its edge and its fill.
class BoxPage {
public:
    struct Box {
        double left = 0;
        double top = 0;
        double height = 0;
        double width = 0;
    };

    explicit BoxPage(ui::Page& page);

    void reset() const;

    // What each check box enables. The first runs the other two.
    void follow_entire_bitmap() const;
    void follow_centring() const;
    void follow_visibility() const;

    /// Within a bitmap of that size.
    Box box(int bitmap_height, int bitmap_width) const;
    // A tick counts only while its check box is enabled.
    bool has_edge() const;
    bool has_fill() const;
    double edge_width() const;

    const ColourSelector& colour() const { return *colour_; }
    quorframe::ccmndbtn& cycle_button() const { return *cycle_button_; }

private:
    using Controls = std::vector<quorframe::qvbase*>;

    void lay_out_place(quorframe::Column& column);
    void lay_out_edge(quorframe::Column& column);

    quorframe::ccheckbox* entire_bitmap_ = nullptr;
    quorframe::ceditbox* height_ = nullptr;
    quorframe::ceditbox* width_ = nullptr;
    quorframe::ccheckbox* centred_ = nullptr;
    quorframe::ceditbox* left_ = nullptr;
    quorframe::ceditbox* top_ = nullptr;

    quorframe::ccheckbox* visible_ = nullptr;
    quorframe::ceditbox* edge_width_ = nullptr;
    std::unique_ptr<ColourSelector> colour_;
    quorframe::ccmndbtn* cycle_button_ = nullptr;
    quorframe::ccheckbox* filled_ = nullptr;

    // Enabled together, labels included: for a box of its own, for one that floats, and for one that is visible.
    Controls own_box_controls_;
    Controls floating_controls_;
    Controls edge_controls_;
};

} // namespace forms
