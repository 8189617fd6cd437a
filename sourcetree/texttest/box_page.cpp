/*
 * Lays out the controls for the bounding rectangle and turns their state into a box, an edge and a
 * fill. During layout each SetRow files its controls in one of three sets, and the follow methods
 * later enable or disable whole sets according to the ticks. has_edge() and has_fill() look at the
 * enabled state as well as the tick, so code that changes a tick must run the matching follow
 * method before asking them, as reset() does.
 */
#include "sourcetree/texttest/box_page.h"

#include "sourcetree/drawing/boxes.h"
#include "sourcetree/texttest/measures.h"

#include <cmath>

namespace forms {

using namespace quorframe;
using namespace text_pages;

namespace {

constexpr int label_width = 166;

/// A row of the page whose label and controls all join one of the sets that are enabled together.
class SetRow {
public:
    SetRow(Column& column, std::vector<qvbase*>& set, const char* label_name, const char* caption, const char* help)
        : row_(column.row()), set_(set), help_(help)
    {
        // The label joins the set too, so it is enabled and disabled along with the controls it
        // describes.
        join(row_.label(label_name, label_width, caption, help));
    }

    // Without a help text of its own a control has the label's.
    ceditbox* number_box(const char* name, const char* help = nullptr)
    {
        return join(row_.number_box(name, grid::number_width, help ? help : help_));
    }
    ccheckbox* check_box(const char* name, const char* command, const char* help = nullptr)
    {
        return join(row_.check_box(name, check_box_width, "  ?", help ? help : help_, command));
    }

private:
    template<class T>
    T* join(T& control)
    {
        // The set belongs to the page and outlives this short-lived row. It keeps bare pointers,
        // so the controls must live as long as the page uses them.
        set_.push_back(&control);
        return &control;
    }

    Row row_;
    std::vector<qvbase*>& set_;
    const char* help_;
};

void enable(const std::vector<qvbase*>& controls, bool enabled)
{
    for (qvbase* control : controls)
        control->enabled_assign(enabled);
}

} // namespace

BoxPage::BoxPage(ui::Page& page)
{
    Column left(page, half_width, "Size And Position");
    lay_out_place(left);
    Column right = left.next("Edge And Fill");
    lay_out_edge(right);
}

void BoxPage::lay_out_place(Column& column)
{
    const char* help = "Use the entire bitmap area for the bounding rectangle?";
    // Built without a SetRow because it belongs to no set: it has to stay usable while it disables
    // everything else.
    entire_bitmap_ = &column.row("clabel6", label_width, "   Use Entire Bitmap?", help)
                          .check_box("ccheckbox1", check_box_width, "  ?", help, "form.box_useentirebitmap()");

    SetRow size(column, own_box_controls_, "clabel1", " Box Height/Width (h/w)",
                "Enter the height and width of the bounding rectangle");
    height_ = size.number_box("ceditbox1", "Enter the height of the bounding rectangle");
    width_ = size.number_box("ceditbox2", "Enter width of the bounding rectangle");

    SetRow centring(column, own_box_controls_, "clabel8", "  Center Box Or Float?",
                    "Center the bounding rectangle in the bitmap (checked) or let it float (unchecked) ?");
    // Centring is a choice for a box of its own, so this check box sits in that set, while the
    // coordinates it governs form the floating set.
    centred_ = centring.check_box("ccheckbox2", "form.box_centerbox()",
                                  "Center the bounding rectangle in the bitmap or let it float?");

    SetRow corner(column, floating_controls_, "clabel4", "  Box Coordinates (x,y)",
                  "Enter the x,y coordinates of the top-left of the bounding rectangle");
    left_ = corner.number_box("ceditbox3", "Enter the x coordinate of the top-left of the bounding rectangle");
    top_ = corner.number_box("ceditbox4", "Enter the y coordinate of the top-left of the bounding rectangle");
}

void BoxPage::lay_out_edge(Column& column)
{
    SetRow visibility(column, own_box_controls_, "clabel3", "        Box Visible?",
                      "Is the bounding rectangle visible?");
    visible_ = visibility.check_box("ccheckbox3", "form.box_visiblebox()");

    SetRow pen(column, edge_controls_, "clabel2", "  Edge Width",
               "Enter the width of the edge of the bounding rectangle");
    edge_width_ = pen.number_box("ceditbox5");

    // Two swatch rows give room for two buttons, and the two calls below use them up; a third
    // button needs a larger row count.
    colour_ = std::make_unique<ColourSelector>(
        column, ColourSelector::Design{"Box/Edge Color",
                                       label_width,
                                       2,
                                       "Enter the color of the edge of the bounding rectangle",
                                       "Proposed Color For The edge of the bounding rectangle",
                                       "form.box_color_show()",
                                       "clabel7",
                                       {"ceditbox6", "ceditbox7", "ceditbox8", "ceditbox9"}});
    cycle_button_ = &colour_->add_button("ccmndbtn1", "Black",
                                         "Choose white, black or a random color for the edge of the bounding rectangle",
                                         "form.box_color_switcher()");
    colour_->add_button("ccmndbtn2", "Picker",
                        "Pick a color for the edge of the bounding rectangle using the Windows Color Picker",
                        "form.box_color_picker()");

    // Fill shares the set of the edge width, so clearing the visibility tick disables it as well.
    SetRow fill(column, edge_controls_, "clabel5", "     Fill Box?",
                "Fill the bounding rectangle with the edge color?");
    filled_ = fill.check_box("ccheckbox5", "");
}

void BoxPage::reset() const
{
    empty_boxes({height_, width_, left_, top_, edge_width_});
    colour_->set(black);
    cycle_button_->Command1.caption = "Black";
    for (ccheckbox* box : {centred_, visible_, filled_})
        box->value_assign(false);
    // The follow call comes last because it reads the ticks written above. With the entire bitmap
    // in use, it leaves all three sets and the colour selector disabled.
    entire_bitmap_->value_assign(true);
    follow_entire_bitmap();
}

void BoxPage::follow_entire_bitmap() const
{
    // The floating and edge controls are in sets of their own, so this line doesn't reach them.
    // The two calls below work them out again from this tick and their own.
    enable(own_box_controls_, !is_ticked(*entire_bitmap_));
    follow_centring();
    follow_visibility();
}

void BoxPage::follow_centring() const
{
    enable(floating_controls_, !is_ticked(*entire_bitmap_) && !is_ticked(*centred_));
}

void BoxPage::follow_visibility() const
{
    // The colour selector keeps its own list of controls, so it is switched separately from the
    // edge set, with the same condition.
    const bool enabled = !is_ticked(*entire_bitmap_) && is_ticked(*visible_);
    enable(edge_controls_, enabled);
    colour_->enable(enabled);
}

// Height comes before width, both in the parameters and in the result: a bitmap 300 high and 400
// wide, used entirely, gives {0, 0, 300, 400}.
BoxPage::Box BoxPage::box(int bitmap_height, int bitmap_width) const
{
    if (is_ticked(*entire_bitmap_))
        return {0, 0, static_cast<double>(bitmap_height), static_cast<double>(bitmap_width)};
    const double height = number_in(*height_);
    const double width = number_in(*width_);
    if (is_ticked(*centred_))
        return {std::trunc((bitmap_width - width) / 2), std::trunc((bitmap_height - height) / 2), height, width};
    // Only a floating box takes its corner from the coordinate boxes.
    return {number_in(*left_), number_in(*top_), height, width};
}

bool BoxPage::has_edge() const
{
    // The tick can outlast its use: after the user ticks this box and then chooses the entire
    // bitmap, it is still ticked but disabled, and the answer is false.
    return visible_->enabled() && is_ticked(*visible_);
}

bool BoxPage::has_fill() const
{
    return filled_->enabled() && is_ticked(*filled_);
}

double BoxPage::edge_width() const
{
    // Read whether or not the box is enabled, so a width here doesn't mean that there is an edge;
    // has_edge() tells that.
    return number_in(*edge_width_);
}

} // namespace forms
