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

protected:
    void show_stage(Stage stage) override;
    void after_show() override;

private:
    quorframe::ccimage& add_placeholder(std::string member_name, const std::string& picture);
    void report_track_press(int x);
};

} // namespace forms
