#pragma once

#include "classes/penwick/scripttest/viewer_form.h"

namespace classes {

/// The plain script test form, as a class: no placeholders, no zoom text, and the scroll bars' values are the image's
/// position. The menu opens forms::scripttest instead.
class scripttest : public ViewerForm {
    PUBLISHED_CLASS
public:
    scripttest() : ViewerForm({}) {}

    void bitmap_moverightleft() override { viewer.Image1.left = qvhscrollbar1.value().integer(); }
    void bitmap_moveupdown() override { viewer.Image1.top = qvvscrolbar1.value().integer(); }

protected:
    int home_position() const override { return 0; }
    int left_after_zoom() const override;
    void after_fit() override;
    void after_show() override;
};

} // namespace classes
