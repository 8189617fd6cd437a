/*
 * Answers questions about font families and makes fonts from them. The objects behind the handles
 * keep a pointer to the family that was found, so the families must stay in place while such
 * objects live. A font stores its size and unit as given, and font_height turns them into pixels
 * for a page.
 */
#include "platform/gdi/font.h"

#include "platform/gdi/internal/face.h"
#include "platform/gdi/internal/kinds.h"
#include "platform/gdi/internal/page.h"

namespace gdi {
namespace {

constexpr int style_bits =
    GDIPLUS_FontStyle_FontStyleBoldItalic | GDIPLUS_FontStyle_FontStyleUnderline | GDIPLUS_FontStyle_FontStyleStrikeout;

} // namespace

std::vector<std::string> installed_font_families()
{
    std::vector<std::string> names;
    for (const auto& [key, family] : families())
        names.push_back(family.name);
    return names;
}

Result<Handle> create_font_family(std::string_view name)
{
    const Family* family = find_family(name);
    if (!family)
        return {GDIPLUS_Status_FontFamilyNotFound};
    return {.value = add_handle(FontFamily{family})};
}

Result<bool> is_style_available(Handle family_handle, int style)
{
    const auto* object = find_handle<FontFamily>(family_handle);
    if (!object || style & ~style_bits)
        return {GDIPLUS_Status_ParameterError};
    const int face = style & GDIPLUS_FontStyle_FontStyleBoldItalic;
    // Underline and strikeout need no face, so they alone are available even without a regular
    // one. Bold with underline still asks for the bold face, and style 0 for the regular one.
    const bool only_adds_lines = face == 0 && style != 0;
    return {.value = only_adds_lines || object->family->faces[face]};
}

Result<Handle> create_font(std::string_view family_name, double size, int style, int unit)
{
    const Family* family = find_family(family_name);
    if (!family)
        return {GDIPLUS_Status_FontFamilyNotFound};
    if (!std::isfinite(size) || size <= 0 || !is_size_unit(unit))
        return {GDIPLUS_Status_ParameterError};
    // An unknown style bit is FontStyleNotFound here, but ParameterError in is_style_available. A
    // known style without a face is let through.
    if (style & ~style_bits)
        return {GDIPLUS_Status_FontStyleNotFound};
    return {.value = add_handle(Font{family, size, style, unit})};
}

Result<Handle> create_font_from_device_context(Handle device_context_handle)
{
    const auto* context = find_handle<DeviceContext>(device_context_handle);
    if (!context)
        return {GDIPLUS_Status_ParameterError};
    // The points become pixels at the context's resolution, and the font keeps that figure in
    // world units, independent of the context from then on.
    const double size = context->font_points * pixels_per_unit(GDIPLUS_Unit_UnitPoint, context->resolution);
    return create_font(context->font_family, size, GDIPLUS_FontStyle_FontStyleRegular, GDIPLUS_Unit_UnitWorld);
}

Result<Handle> font_family(Handle font_handle)
{
    const auto* font = find_handle<Font>(font_handle);
    if (!font)
        return {GDIPLUS_Status_ParameterError};
    return {.value = add_handle(FontFamily{font->family})};
}

Result<double> font_height(Handle font_handle, Handle graphics_handle)
{
    const auto* font = find_handle<Font>(font_handle);
    const auto* graphics = find_handle<Graphics>(graphics_handle);
    // Graphics 0 stands for a default page; another handle that is no graphics is refused.
    if (!font || (!graphics && graphics_handle != 0))
        return {GDIPLUS_Status_ParameterError};
    const Page page = graphics ? Page(*graphics) : Page();
    const Face& face = Face::find(*font->family, font->style, page.to_pixels(font->size, font->unit),
                                  GDIPLUS_TextRenderingHint_TextRenderingHintSystemDefault);
    // The line spacing is in pixels, hence the way back through the same page.
    return {.value = page.from_pixels({.height = face.metrics().line_spacing}).height};
}

} // namespace gdi
