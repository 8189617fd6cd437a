// GDIPLUS_GpRectF_: copying between a RectF in memory and an array. Both functions take (address, &array).
#include "nxl/families/families.h"
#include "platform/gdi/native_rect.h"

namespace nxl {

namespace {

/// The array has the height before the width, unlike the structure.
constexpr double gdi::Rect::*array_order[] = {&gdi::Rect::x, &gdi::Rect::y, &gdi::Rect::height, &gdi::Rect::width};

bool has_address_and_array(const Call& call)
{
    const auto size = call.variable(2).dimensions();
    return call.matches("NR") && size && size->rows >= std::ssize(array_order);
}

void GDIPLUS_GpRectF_Set(Call& call)
{
    if (!has_address_and_array(call))
        return call.answer(GDIPLUS_Status_GenericError);
    gdi::Rect rect;
    int index = 0;
    for (const auto field : array_order)
        rect.*field = real_of(call.variable(2).element(++index).load().value());
    call.answer(gdi::write_rect(call.integer(1), rect));
}

void GDIPLUS_GpRectF_Get(Call& call)
{
    const auto rect = gdi::read_rect(call.integer(1));
    if (!has_address_and_array(call) || !rect.ok())
        return call.answer(GDIPLUS_Status_GenericError);
    int index = 0;
    for (const auto field : array_order)
        call.variable(2).element(++index).store_number(rect.value.*field);
    call.answer(GDIPLUS_Status_OK);
}

constexpr Entry functions[] = {
    {"GDIPLUS_GpRectF_Set", "NR", GDIPLUS_GpRectF_Set},
    {"GDIPLUS_GpRectF_Get", "NR", GDIPLUS_GpRectF_Get},
};

} // namespace

Family rectangle_family()
{
    return publish<functions>();
}

} // namespace nxl
