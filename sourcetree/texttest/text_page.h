#pragma once

#include "classes/gdiplus/gdigraphics.h"
#include "quorframe/ceditbox.h"

namespace forms {

/// Page 4 of the text form: the text, and what measuring it gave.
class TextPage {
public:
    explicit TextPage(ui::Page& page);

    void reset() const;
    const std::string& text() const { return text_->Edit1.text(); }
    void show_measures(const classes::gdigraphics& graphics) const;

private:
    quorframe::ceditbox* text_ = nullptr;
    std::vector<quorframe::ceditbox*> results_;
};

} // namespace forms
