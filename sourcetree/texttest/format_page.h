#pragma once

#include "quorframe/layout/row.h"

#include <span>

namespace forms {

/// Page 2 of the text form: the string format.
class FormatPage {
public:
    explicit FormatPage(ui::Page& page);

    void reset() const;
    /// Only the button's caption changes: text is always drawn horizontally.
    void switch_direction() const;

    // As GDI+ values. A typed text that is no item counts as the item that its list starts with.
    int alignment() const { return alignment_.value(); }
    int line_alignment() const { return line_alignment_.value(); }
    int trimming() const { return trimming_.value(); }
    int flags() const;

    struct Choice {
        const char* item;
        int value;
        bool is_start = false;
    };

private:
    struct ChoiceList {
        quorframe::ccombotype0* list = nullptr;
        std::span<const Choice> choices;

        const Choice& start() const;
        int value() const;
    };

    ChoiceList alignment_;
    ChoiceList line_alignment_;
    ChoiceList trimming_;
    quorframe::ccmndbtn* direction_ = nullptr;
    std::vector<quorframe::ccheckbox*> flag_boxes_;
};

} // namespace forms
