// The drawing forms keep their state in their controls. These read and write it.
#pragma once

#include "host/core/value_text.h"
#include "quorframe/ccheckbox.h"
#include "quorframe/ceditbox.h"

namespace forms {

/// 0 for a text that begins with no number.
inline double number_in(const quorframe::ceditbox& box)
{
    return host::number_of(box.Edit1.text());
}

/// Rounded, and right-aligned in ten characters.
inline void show_number(quorframe::ceditbox& box, double number)
{
    box.value_assign(host::number_text(number));
}

inline void empty_boxes(const std::vector<quorframe::ceditbox*>& boxes)
{
    for (quorframe::ceditbox* box : boxes)
        box->value_assign("");
}

inline bool is_ticked(const quorframe::ccheckbox& box)
{
    return box.Check1.value().logical();
}

/// A swatch is an edit box whose background shows a host colour.
inline int colour_in(const quorframe::ceditbox& swatch)
{
    return swatch.Edit1.backcolor;
}

inline void show_colour(quorframe::ceditbox& swatch, int colour)
{
    swatch.Edit1.backcolor = colour;
}

} // namespace forms
