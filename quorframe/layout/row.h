// Puts framework controls on a form or a page. The order in which they are made is their tab order.
//
//     Row row(page, grid::row_top(0));
//     row.label("clabel1", 80, " Name", "Your name");
//     ceditbox& name = row.text_box("ceditbox1", 200, "Your name");
//     row.button("ccmndbtn1", grid::button_width, "Greet", "Say hello", "form.greet()");
#pragma once

#include "quorframe/ccheckbox.h"
#include "quorframe/ccimage.h"
#include "quorframe/ccmndbtn.h"
#include "quorframe/ccombobox.h"
#include "quorframe/ceditbox.h"
#include "quorframe/clabel.h"
#include "quorframe/layout/grid.h"

namespace quorframe {

/// Any framework control, without the frame and the background of its container.
template<std::derived_from<qvbase> T>
T& place(ui::Control& holder, std::string name, ui::Rect bounds, std::string help)
{
    qvbase& control = holder.add<T>(std::move(name));
    control.move(bounds);
    control.borderwidth = 0;
    control.backstyle = ui::BackStyle::transparent;
    control.myhelptext = std::move(help);
    return static_cast<T&>(control);
}

/// An edit box for several lines, which keeps its selection when it gets the focus.
ceditbox& place_text_area(ui::Control& holder, std::string name, ui::Rect bounds, std::string help);

/// A view that its image fills, with a line drawn just outside the bounds. It is no tab stop.
ccimage& place_picture_view(ui::Control& holder, std::string name, ui::Rect bounds, std::string help);

/// Places controls from left to right, a gap apart. Each takes its name and its width first.
class Row {
public:
    Row(ui::Control& holder, int top, int left = grid::margin) : holder_(holder), top_(top), left_(left) {}

    /// Right-aligned, so that it ends beside its control whatever blanks it begins with.
    clabel& label(std::string name, int width, std::string caption, std::string help);
    ccmndbtn& button(std::string name, int width, std::string caption, std::string help, std::string command);

    // The command runs after a change by the user.
    ceditbox& text_box(std::string name, int width, std::string help, std::string command = {});
    ceditbox& number_box(std::string name, int width, std::string help, std::string command = {});
    ccheckbox& check_box(std::string name, int width, std::string caption, std::string help, std::string command = {});
    ccombotype0& list(std::string name, int width, std::string help, std::string command = {});

    /// A box that only code writes to, and that is no tab stop.
    ceditbox& display(std::string name, int width, std::string help, ui::Alignment = ui::Alignment::right);

    /// Leaves the room of a control of that width.
    Row& skip(int width);
    /// The next control, of that width, ends at the holder's right margin.
    Row& skip_to_end(int width);

    /// The bounds of the next control, for one that is placed by hand.
    ui::Rect next(int width);

private:
    ui::Control& holder_;
    int top_;
    int left_;
};

} // namespace quorframe
