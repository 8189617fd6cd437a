#include "classes/gdiplus/library.h"

#include "classes/gdiplus/gdiinstalledfonts.h"
#include "classes/gdiplus/gdioutput.h"
#include "host/core/registry.h"

namespace classes {

void register_gdiplus()
{
    host::register_classes<gdibrush_solid, gdicolor, gdifonts_font, gdifonts_fontfamily, gdigraphics, gdiimage_bmp,
                           gdiinstalledfonts, gdioutput, gdipen, gdipoints_point, gdipoints_rectangle_f,
                           gdistringformat>();
}

} // namespace classes
