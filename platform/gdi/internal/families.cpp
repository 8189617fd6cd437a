/*
 * Answers which font families can be used, from a single listing of Fontconfig's outline fonts
 * made on first use. Names are shortened and case-folded the same way for listing and for lookup,
 * so both arrive at the same key. Families served by a twin are entered under their own names, and
 * a lookup treats them like the others.
 */
#include "platform/gdi/internal/families.h"

#include "platform/gdi/types.h"
#include "platform/system/code_page.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace gdi {
namespace {

/// Families, and free ones whose glyphs have the same widths. The first twin that is installed serves.
constexpr std::pair<const char*, const char*> twins[] = {
    {"Arial", "Liberation Sans"},
    {"Arial", "Arimo"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Calibri", "Carlito"},
    {"Cambria", "Caladea"},
    {"Courier New", "Liberation Mono"},
    {"Courier New", "Cousine"},
    {"Georgia", "Gelasio"},
    {"Helvetica", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
    {"Times New Roman", "Tinos"},
};

constexpr std::size_t longest_name = GDIPLUS_FontFamilyLFFACESIZE - 1;

// The first cut only bounds the work of converting. A UTF-16 unit takes at most three bytes of
// UTF-8, so four bytes for each still leave enough for the second cut, which sets the real length.
std::u16string cut_name(std::string_view name)
{
    return platform::to_wide(name.substr(0, 4 * longest_name)).substr(0, longest_name);
}

QString key_of(std::string_view name)
{
    return QString::fromStdU16String(cut_name(name)).toCaseFolded();
}

// The result is an index into Family::faces: 0 for regular, 1 for bold, 2 for italic, 3 for both.
// Semi-bold and heavier count as bold, oblique as italic, and a face without these properties as
// regular.
int style_of(const FcPattern* face)
{
    int weight = FC_WEIGHT_REGULAR;
    int slant = FC_SLANT_ROMAN;
    FcPatternGetInteger(face, FC_WEIGHT, 0, &weight);
    FcPatternGetInteger(face, FC_SLANT, 0, &slant);
    return (weight >= FC_WEIGHT_DEMIBOLD ? GDIPLUS_FontStyle_FontStyleBold : 0)
           | (slant != FC_SLANT_ROMAN ? GDIPLUS_FontStyle_FontStyleItalic : 0);
}

/// A face may belong to several families: "DejaVu Sans" and "DejaVu Sans Condensed".
void add_face(std::map<QString, Family>& found, const FcPattern* face)
{
    FcChar8* text = nullptr;
    for (int i = 0; FcPatternGetString(face, FC_FAMILY, i, &text) == FcResultMatch; ++i) {
        const std::string name = reinterpret_cast<const char*>(text);
        if (name.empty() || name.find(',') != std::string::npos)
            continue;
        // The first face of a family sets its names; later ones only add their style.
        const auto [entry, is_new] = found.try_emplace(key_of(name), Family{platform::to_narrow(cut_name(name)), name});
        entry->second.faces.set(style_of(face));
    }
}

template<class T>
auto owned(T* object, void (*destroy)(T*))
{
    return std::unique_ptr<T, void (*)(T*)>(object, destroy);
}

std::map<QString, Family> list_families()
{
    const auto outlines = owned(FcPatternBuild(nullptr, FC_OUTLINE, FcTypeBool, FcTrue, nullptr), FcPatternDestroy);
    const auto fields = owned(FcObjectSetBuild(FC_FAMILY, FC_WEIGHT, FC_SLANT, nullptr), FcObjectSetDestroy);
    const auto faces = owned(FcFontList(nullptr, outlines.get(), fields.get()), FcFontSetDestroy);

    std::map<QString, Family> found;
    for (int i = 0; faces && i < faces->nfont; ++i)
        add_face(found, faces->fonts[i]);
    // This has to follow the installed families: try_emplace() leaves an existing entry alone, so
    // a real Arial is never replaced by its twin.
    for (const auto& [name, twin_name] : twins)
        if (const auto twin = found.find(key_of(twin_name)); twin != found.end())
            found.try_emplace(key_of(name), Family{name, twin->second.installed_name, twin->second.faces});
    return found;
}

} // namespace

const std::map<QString, Family>& families()
{
    static const auto all = list_families();
    return all;
}

const Family* find_family(std::string_view name)
{
    const auto found = families().find(key_of(name));
    return found != families().end() ? &found->second : nullptr;
}

} // namespace gdi
