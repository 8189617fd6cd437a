#pragma once

#include "classes/penwick/scripttest/viewer_form.h"

namespace classes {

/// The plain script test form, as a class: no placeholders and no zoom text, and the status box tells the scroll bars'
/// ranges. The menu opens forms::scripttest instead.
class scripttest : public ViewerForm {
    PUBLISHED_CLASS
public:
    scripttest() : ViewerForm({}) {}

protected:
    void after_show() override;
};

} // namespace classes
