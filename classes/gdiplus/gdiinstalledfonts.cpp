/*
 * Copies the names of the installed font families into an array that callers read after
 * getallfontnames().
 */
#include "classes/gdiplus/gdiinstalledfonts.h"

#include "classes/gdiplus/tables.h"
#include "platform/gdi/font.h"

namespace classes {

const host::ClassInfo& gdiinstalledfonts::info()
{
    static const auto info = host::describe<gdiinstalledfonts, gdiobject>("gdiinstalledfonts")
                                 .property("fontnames", &gdiinstalledfonts::fontnames)
                                 .method("getallfontnames", &gdiinstalledfonts::getallfontnames, gdi_refusal(0));
    return info;
}

int gdiinstalledfonts::getallfontnames()
{
    // Success does not pass through note() here, so an error from before is cleared by hand.
    lasterrorcode = GDIPLUS_ERROR_NO_ERROR;
    const auto names = gdi::installed_font_families();
    // With no families the method leaves here, and fontnames keeps what it held.
    if (names.empty())
        return fail(GDIPLUS_ERROR_NO_CONTENT, 0);
    fontnames = host::Array::of({names.begin(), names.end()});
    return static_cast<int>(names.size());
}

} // namespace classes
