#pragma once

#include "sourcetree/drawandfilltest/layout.h"
#include "sourcetree/drawing/drawing_form.h"

namespace forms {

/// Draws up to fifteen lines and rectangles on a coloured background.
class drawandfilltest : public DrawingForm {
    PUBLISHED_CLASS
public:
    drawandfilltest();

    classes::gdipen& gdipen1 = add<classes::gdipen>("gdipen1");
    classes::gdibrush_solid& gdibrush_solid1 = add<classes::gdibrush_solid>("gdibrush_solid1");

    /// The controls of the group that was selected last. Made on demand: stored, they would keep the form alive.
    host::Array groupcontrols() const;

    // Groups count from 1, and any other number is a host error. Each of these selects its group.
    void select_group(int number) { select(number); }
    /// "line" or "rect"; any other mode changes nothing.
    void set_mode(int number, std::string_view mode);
    void coord_random(int number);
    void color_group(int number);
    void group_clear(int number);

    /// Leaves the fill ticks, the background and the picture.
    void form_clear();
    void color_random();
    void color_show() { controls_.result.background.show(); }
    void view_results();
    void show_error(host::Object& object) { controls_.errors.show_with_name(object); }

protected:
    void Init() override;

private:
    const FigureGroup* select(int number);
    int group_count() const { return static_cast<int>(controls_.groups.size()); }

    /// Shows the object's error, if its last call left one.
    bool check(classes::gdiobject& object);
    bool create_objects();
    void draw(const Figure& figure);

    const DrawAndFillControls controls_ = DrawAndFillControls::lay_out(*this);
    const FigureGroup* selected_ = &controls_.groups.front();
};

} // namespace forms
