#pragma once

#include "quorframe/layout/row.h"

#include <array>

namespace forms {

/// What a group describes.
struct Figure {
    enum class Kind { line, rectangle };

    Kind kind = Kind::line;
    /// Of a line x1, y1, x2 and y2; of a rectangle x, y, height and width.
    std::array<double, 4> coordinates{};
    double pen_width = 0;
    int colour = 0;
    bool is_filled = false;
};

/// One row of controls that describes a line or a rectangle. The controls hold all of its state.
class FigureGroup {
public:
    // The group lies across three columns of its page.
    static constexpr int kind_width = 136;
    static constexpr int coordinates_width = 424;

    FigureGroup(int number, quorframe::Row kind_row, quorframe::Row coordinates_row, quorframe::Row pen_row);

    /// Changes the captions and the help texts, and none of the values.
    void set_kind(Figure::Kind kind) const;
    void choose_random_coordinates() const;
    /// A random colour and black in turn.
    void switch_colour() const;
    /// Leaves the kind and the fill.
    void clear() const;

    /// Nothing while a coordinate or the pen's width is blank.
    std::optional<Figure> figure() const;
    /// All but the number label, in the order of the form's `groupcontrols`.
    std::array<quorframe::qvbase*, 12> controls() const;

private:
    Figure::Kind kind() const;
    std::string command(std::string_view method, std::string_view more_arguments = {}) const;

    int number_;
    quorframe::ccmndbtn* mode_button_ = nullptr;
    quorframe::clabel* coordinates_label_ = nullptr;
    std::array<quorframe::ceditbox*, 4> coordinates_{};
    quorframe::ccmndbtn* random_button_ = nullptr;
    quorframe::clabel* width_label_ = nullptr;
    quorframe::ceditbox* pen_width_ = nullptr;
    quorframe::ceditbox* swatch_ = nullptr;
    quorframe::ccmndbtn* colour_button_ = nullptr;
    quorframe::ccheckbox* fill_ = nullptr;
};

} // namespace forms
