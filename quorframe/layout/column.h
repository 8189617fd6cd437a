#pragma once

#include "quorframe/layout/row.h"

namespace quorframe {

/// A strip of a page: a ruled heading in its first row, and rows below that.
class Column {
public:
    /// Between two columns.
    static constexpr int gutter = 32;

    /// The page's first column.
    Column(ui::Page& page, int width, std::string heading) : Column(page, grid::margin, width, std::move(heading)) {}
    /// The column right of this one. Without a width it reaches to the page's margin.
    Column next(std::string heading, std::optional<int> width = {}) const;

    /// Each call answers the next row down.
    Row row() { return {page_, grid::row_top(++last_row_), left_}; }
    /// The same, with a label at its start.
    Row row(std::string label_name, int label_width, std::string caption, std::string help);
    /// What the rows so far have left of the column.
    ui::Rect rest() const;

private:
    Column(ui::Page& page, int left, int width, std::string heading);

    ui::Page& page_;
    int left_;
    int width_;
    int last_row_ = 0;
};

} // namespace quorframe
