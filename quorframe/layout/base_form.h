#pragma once

#include "host/ui/form.h"

namespace quorframe {

/// What the application's forms share: they open centred, and can be neither minimised nor maximised.
class BaseForm : public ui::Form {
    PUBLISHED_CLASS
public:
    struct Design {
        std::string_view caption;
        int width = 0;
        int height = 0;
        /// Goes to the status bar when the pointer moves over the bare form; an empty one leaves the bar alone.
        std::string_view status_text;
    };

    explicit BaseForm(const Design& design);

    void MouseMove(const ui::MouseEvent& event) override;

private:
    std::string status_text_;
};

} // namespace quorframe
