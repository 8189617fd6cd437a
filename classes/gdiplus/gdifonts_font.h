#pragma once

#include "classes/gdiplus/gdifonts_fontfamily.h"

namespace classes {

class gdifonts_font : public gdiobject {
    PUBLISHED_CLASS
public:
    gdifonts_font() { qvclass = "gdibase.gdifonts_font"; }

    /// For the holder's own questions about families; create() does not touch it.
    gdifonts_fontfamily& gdifonts_fontfamily1 = add<gdifonts_fontfamily>("gdifonts_fontfamily1");

    void create(std::string_view family, double size, int style, int unit);
};

} // namespace classes
