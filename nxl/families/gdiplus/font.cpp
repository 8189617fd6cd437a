// GDIPLUS_Font: the installed families, and fonts.
#include "platform/gdi/font.h"
#include "nxl/families/families.h"
#include "nxl/families/gdiplus/family_state.h"

namespace nxl {

namespace {

FamilyState fonts{negative_codes};

/// Every name is followed by a comma, the last one too.
void GDIPLUS_FontInstalledFontsStringGet(Call& call)
{
    std::string list;
    for (const auto& family : gdi::installed_font_families())
        list += family + ',';
    call.answer(list.empty() ? "*Error02" : list);
}

/// (device context, a number that is not used). Unlike the rest of its family it refuses with positive codes.
void GDIPLUS_FontCreateFromDC(Call& call)
{
    fonts.last_error = positive_codes.of(call, "NN");
    call.answer(fonts.last_error ? 0 : fonts.record(gdi::create_font_from_device_context(call.integer(1))));
}

void GDIPLUS_FontGetFamily(Call& call)
{
    call.answer(fonts.accept(call, "N") ? fonts.record(gdi::font_family(call.integer(1))) : 0);
}

/// (font, graphics)
void GDIPLUS_FontGetHeight(Call& call)
{
    if (!fonts.accept(call, "NN"))
        return answer_measure(call, 0);
    answer_measure(call, fonts.record(gdi::font_height(call.integer(1), call.integer(2))));
}

constexpr Entry functions[] = {
    {"GDIPLUS_FontInstalledFontsStringGet", "", GDIPLUS_FontInstalledFontsStringGet},
    {"GDIPLUS_FontLastStatusGet", "", last_status<fonts>},
    {"GDIPLUS_FontLastErrorCodeGet", "", last_error<fonts>},
    {"GDIPLUS_FontCreateFromDC", "NN", GDIPLUS_FontCreateFromDC},
    {"GDIPLUS_FontClone", "N", clone_object<fonts, gdi::Kind::font>},
    {"GDIPLUS_FontGetFamily", "N", GDIPLUS_FontGetFamily},
    {"GDIPLUS_FontGetHeight", "NN", GDIPLUS_FontGetHeight},
    {"GDIPLUS_FontCreateFromLOGFONTA", "", constant<1>},
    {"GDIPLUS_FontCreateFromLOGFONTW", "", constant<1>},
    {"GDIPLUS_FontGetLOGFONTA", "", constant<1>},
    {"GDIPLUS_FontGetLOGFONTW", "", constant<1>},
};

} // namespace

Family font_family()
{
    return publish<functions>();
}

} // namespace nxl
