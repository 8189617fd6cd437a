#pragma once

#include "classes/penwick/scripttest/script_form.h"
#include "quorframe/qvhscrollbar.h"
#include "quorframe/qvvscrolbar.h"

namespace classes {

/// A script form whose second page renders the script, and shows page 1 in a viewer that zooms and scrolls.
class ViewerForm : public ScriptForm {
    PUBLISHED_CLASS
public:
    quorframe::ccimage& viewer;
    quorframe::qvhscrollbar& qvhscrollbar1;
    quorframe::qvvscrolbar& qvvscrolbar1;
    quorframe::clabel& zoomlabel;
    /// The status box.
    quorframe::ceditbox& ceditbox2;
    quorframe::ccmndbtn& abortbutton;

    /// In pixels; -1 without a page.
    int bitmap_width = -1;
    int bitmap_height = -1;
    // These are false until there is a page.
    host::Value bitmap_name;
    host::Value bitmap_zoomwidth, bitmap_zoomheight;
    /// Where the next bitmap_show() puts the image.
    host::Value currentleft, currenttop;
    /// +1 while the page is smaller than the viewer and moves within it, -1 while it pans behind it. Only the form
    /// publishes them.
    int bitmap_hscrolldirection = 1;
    int bitmap_vscrolldirection = 1;

    double bitmap_zoom() const { return zoom_tenths_ / 10.0; }
    /// Rounded to whole tenths, and one at least.
    void bitmap_zoom_assign(double zoom);

    /// Ignored while a rendering is under way.
    void script_view();

    // Without a page these do nothing.
    /// Zooms out until the page fits. If its file has gone, the picture that the viewer holds serves.
    void bitmap_load();
    void bitmap_show();
    void bitmap_zoomin() { zoom_by(+1); }
    void bitmap_zoomout() { zoom_by(-1); }

    void bitmap_moverightleft();
    void bitmap_moveupdown();
    void bitmap_center();

protected:
    enum class Stage { no_page, rendering, page };

    explicit ViewerForm(std::string_view status_text);

    int zoom_tenths() const { return zoom_tenths_; }

    // The steps in which the subclasses differ. Where the page lies is the same in both.
    virtual void show_stage(Stage) {}
    virtual void after_show() = 0;

    /// The status box tells why, until Open succeeds or something else is told there.
    void report_not_opened(std::string_view reason) override;
    void report_opened() override;

private:
    bool has_page() const { return bitmap_width > 0; }
    bool tells_why_not_opened();
    void read_picture();
    void fit();
    void zoom_by(int tenths);
    void set_zoom(int tenths);
    double zoomed(double length) const;
    /// Answers the direction in which the bar moves the image.
    int set_up(quorframe::qvscrollbar& bar, double zoomed_length, int viewer_length) const;

    int zoom_tenths_ = 10;
    std::optional<std::string> why_not_opened_;
    /// What the status box said before it told why.
    host::Value status_before_;
};

} // namespace classes
