#pragma once

#include "host/ui/timer.h"
#include "quorframe/ccimage.h"
#include "sourcetree/drawing/drawing_form.h"

namespace forms {

/// The about box: the credits, and over them one random figure after another, ever faster.
class about : public DrawingForm {
    PUBLISHED_CLASS
public:
    about();

    classes::gdipen& gdipen1 = add<classes::gdipen>("gdipen1");
    classes::gdibrush_solid& gdibrush_solid1 = add<classes::gdibrush_solid>("gdibrush_solid1");
    ui::Timer& Timer1 = add<ui::Timer>("Timer1");

    /// False until the credits have been drawn.
    bool drawlinesortext = false;

    /// Draws what comes next, shows it and shortens the timer's interval.
    void drawbitmaps();

protected:
    void Init() override;

private:
    void draw_credits();
    void draw_random_figure();
    void show_bitmap();

    quorframe::ccimage& view_;
};

} // namespace forms
