/*
 * Turns a kind known only at run time into the matching type, then copies or removes the object
 * behind the handle. The type is part of each lookup, and a lookup that finds nothing becomes a
 * parameter error.
 */
#include "platform/gdi/objects.h"

#include "platform/gdi/internal/kinds.h"
#include "platform/gdi/internal/surface.h"

namespace gdi {
namespace {

template<class Object>
Result<Handle> clone_of(Handle handle)
{
    const auto* object = find_handle<Object>(handle);
    if (!object)
        return {GDIPLUS_Status_ParameterError};
    return {.value = add_handle(*object)};
}

Result<Handle> clone_of_image(Handle handle)
{
    const auto* image = find_handle<Image>(handle);
    if (!image)
        return {GDIPLUS_Status_ParameterError};
    // An image reaches its pixels through a pointer, so copying the object alone would not
    // duplicate them. The copy has the same size, and nothing is registered if it fails.
    auto pixels = image->surface->copy(image->surface->size());
    if (!pixels)
        return {GDIPLUS_Status_OutOfMemory};
    return {.value = add_handle(Image{image->settings, std::move(pixels)})};
}

bool remove(Kind kind, Handle handle)
{
    using platform::remove_handle;
    switch (kind) {
    case Kind::brush: return remove_handle<Brush>(handle);
    case Kind::pen: return remove_handle<Pen>(handle);
    case Kind::font_family: return remove_handle<FontFamily>(handle);
    case Kind::font: return remove_handle<Font>(handle);
    case Kind::string_format: return remove_handle<StringFormat>(handle);
    case Kind::image: return remove_handle<Image>(handle);
    case Kind::graphics: return remove_handle<Graphics>(handle);
    }
    // Reached only by a value outside the enumeration, which destroy then reports as a parameter
    // error.
    return false;
}

} // namespace

Result<Handle> clone(Kind kind, Handle handle)
{
    switch (kind) {
    case Kind::pen: return clone_of<Pen>(handle);
    case Kind::font: return clone_of<Font>(handle);
    case Kind::string_format: return clone_of<StringFormat>(handle);
    case Kind::image: return clone_of_image(handle);
    // Brushes, font families and graphics end here, even with a live handle.
    default: return {GDIPLUS_Status_ParameterError};
    }
}

Status destroy(Kind kind, Handle handle)
{
    return remove(kind, handle) ? GDIPLUS_Status_OK : GDIPLUS_Status_ParameterError;
}

} // namespace gdi
