#pragma once

#include "classes/gdiplus/gdiobject.h"

namespace classes {

class gdistringformat : public gdiobject {
    PUBLISHED_CLASS
public:
    gdistringformat() { qvclass = "gdibase.gdistringformat"; }

    void create();

    Setting gdi_stringformatalign{*this, gdi::FormatSetting::alignment};
    Setting gdi_stringformatlinealign{*this, gdi::FormatSetting::line_alignment};
    Setting gdi_stringformattrimming{*this, gdi::FormatSetting::trimming};
    Setting gdi_stringformatflags{*this, gdi::FormatSetting::flags};
};

} // namespace classes
