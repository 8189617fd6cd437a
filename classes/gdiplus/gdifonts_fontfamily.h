#pragma once

#include "classes/gdiplus/gdiobject.h"

namespace classes {

class gdifonts_fontfamily : public gdiobject {
    PUBLISHED_CLASS
public:
    gdifonts_fontfamily() { qvclass = "gdibase.gdifonts_fontfamily"; }

    /// When there is no such family, gdistatus is GDIPLUS_Status_FontFamilyNotFound.
    void create(std::string_view family);

    bool isstyleavailable(int style);
};

} // namespace classes
