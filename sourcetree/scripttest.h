#pragma once

#include "classes/penwick/scripttest/viewer_form.h"

namespace forms {

/// The form in which the user writes a report script and sees its first page.
class scripttest : public classes::ViewerForm {
    PUBLISHED_CLASS
public:
    scripttest();

    // They lie over the page, in the middle of the viewer.
    quorframe::ccimage& nopreviewyet = add_placeholder("nopreviewyet", "nopreview.gif");
    quorframe::ccimage& creatingpreview = add_placeholder("creatingpreview", "pleasebepatient.gif");

    /// +1 while the page is smaller than the viewer and moves within it, -1 while it pans behind it.
    int bitmap_hscrolldirection = 1;
    int bitmap_vscrolldirection = 1;

    void bitmap_moverightleft() override;
    void bitmap_moveupdown() override;

protected:
    void show_stage(Stage stage) override;
    int home_position() const override { return 1; }
    int left_after_zoom() const override { return home_position(); }
    void after_show() override;

private:
    quorframe::ccimage& add_placeholder(std::string member_name, const std::string& picture);
    void report_track_press(int x);
};

} // namespace forms
