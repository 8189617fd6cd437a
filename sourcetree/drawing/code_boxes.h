#pragma once

#include "classes/gdiplus/gdiobject.h"
#include "quorframe/layout/row.h"

namespace forms {

/// Three boxes that tell how a drawing object's last call went: its code, its status, and its name or its handle.
struct CodeBoxes {
    quorframe::ceditbox& code;
    quorframe::ceditbox& status;
    quorframe::ceditbox& subject;

    /// Takes any object, and says so when it has no code or no status.
    void show_with_name(host::Object& object) const;
    void show_with_handle(classes::gdiobject& object) const;
    void clear() const;

private:
    void show_codes(host::Object& object) const;
};

struct CaptionedBox {
    std::string label_name;
    std::string box_name;
    std::string caption;
    /// Of both the label and the box.
    std::string help;
    int width = quorframe::grid::number_width;
    ui::Alignment alignment = ui::Alignment::right;
};

inline constexpr int box_caption_width = 56;

/// A label, and beside it a box that only the form writes to.
quorframe::ceditbox& add_captioned_box(quorframe::Row& row, const CaptionedBox& design);

/// The box for the name of the object that failed last.
CaptionedBox object_box();

/// Fills the form's bottom row: Errors, Status and the subject from the left, "Clear Form" at the right end. The row
/// is left where a further box would go.
CodeBoxes add_footer(quorframe::Row& row, const CaptionedBox& subject);

} // namespace forms
