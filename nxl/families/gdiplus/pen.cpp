// GDIPLUS_Pen: making pens, and their caps, joins, dashes and brush.
#include "platform/gdi/pen.h"
#include "nxl/families/families.h"
#include "nxl/families/gdiplus/family_state.h"
#include "nxl/hex.h"

namespace nxl {

namespace {

using enum gdi::PenSetting;

FamilyState pens{negative_codes};
/// The two compound-line functions record their status here, and nothing in `pens`.
gdi::Status compound_status = GDIPLUS_Status_OK;

constexpr bool has_fraction(gdi::PenSetting setting)
{
    return setting == dash_offset || setting == miter_limit;
}

/// A setter tells its failure in its answer, and leaves the last error alone.
void answer_setter(Call& call, gdi::Status status)
{
    pens.last_status = status;
    call.answer(status == GDIPLUS_Status_OK ? 0 : pens.codes.call_failed);
}

std::optional<std::vector<float>> compound_array(gdi::Handle pen)
{
    auto result = gdi::compound_array(pen);
    compound_status = result.status;
    return result.ok() ? std::optional(std::move(result.value)) : std::nullopt;
}

template<gdi::PenSetting setting>
void getter(Call& call)
{
    const double value = pens.accept(call, "N") ? pens.record(gdi::get(call.integer(1), setting)) : 0;
    if (has_fraction(setting))
        return answer_measure(call, value);
    call.answer(static_cast<int32_t>(value));
}

template<gdi::PenSetting setting>
void setter(Call& call)
{
    if (const int error = pens.codes.of(call, "NN"))
        return call.answer(error);
    const double value = has_fraction(setting) ? double{call.single(2)} : call.integer(2);
    answer_setter(call, gdi::set(call.integer(1), setting, value));
}

/// (brush, width, unit). The width loses its fraction.
void GDIPLUS_PenCreateFromBrush(Call& call)
{
    if (!pens.accept(call, "NNN"))
        return call.answer(0);
    call.answer(pens.record(gdi::create_pen_from_brush(call.integer(1), call.integer(2), call.integer(3))));
}

/// (pen, start cap, end cap, dash cap)
void GDIPLUS_PenLineCapSet(Call& call)
{
    if (const int error = pens.codes.of(call, "NNNN"))
        return call.answer(error);
    answer_setter(call, gdi::set_line_caps(call.integer(1), call.integer(2), call.integer(3), call.integer(4)));
}

void GDIPLUS_PenCompoundLineCountGet(Call& call)
{
    if (const int error = pens.codes.of(call, "N"))
        return call.answer(error);
    const auto array = compound_array(call.integer(1));
    call.answer(array ? static_cast<int32_t>(array->size()) : pens.codes.call_failed);
}

void GDIPLUS_PenCompoundLineGet_String(Call& call)
{
    if (call.count() != 1)
        return call.answer("*Error01");
    if (!call.is_number(1))
        return call.answer("*Error02");
    const auto array = compound_array(call.integer(1));
    if (!array)
        return call.answer("*Error03");
    call.answer(array->empty() ? "*Error04" : HEX_FromBytes(std::as_bytes(std::span(*array))));
}

constexpr Entry functions[] = {
    {"GDIPLUS_PenLastStatusGet", "", last_status<pens>},
    {"GDIPLUS_PenLastErrorCodeGet", "", last_error<pens>},
    {"GDIPLUS_PenLastHandleGet", "", constant<0>},
    {"GDIPLUS_PenCompoundLineStatus_Get", "", state<compound_status>},
    {"GDIPLUS_PenCreateFromBrush", "NNN", GDIPLUS_PenCreateFromBrush},
    {"GDIPLUS_PenClone", "N", clone_object<pens, gdi::Kind::pen>},
    {"GDIPLUS_PenAlignmentGet", "N", getter<alignment>},
    {"GDIPLUS_PenDashCapGet", "N", getter<dash_cap>},
    {"GDIPLUS_PenDashOffsetGet", "N", getter<dash_offset>},
    {"GDIPLUS_PenDashStyleGet", "N", getter<dash_style>},
    {"GDIPLUS_PenEndCapGet", "N", getter<end_cap>},
    {"GDIPLUS_PenFillBrushGet", "N", getter<fill_brush>},
    {"GDIPLUS_PenFillTypeGet", "N", getter<fill_type>},
    {"GDIPLUS_PenLineJoinGet", "N", getter<line_join>},
    {"GDIPLUS_PenMiterLimitGet", "N", getter<miter_limit>},
    {"GDIPLUS_PenStartCapGet", "N", getter<start_cap>},
    {"GDIPLUS_PenAlignmentSet", "NN", setter<alignment>},
    {"GDIPLUS_PenDashCapSet", "NN", setter<dash_cap>},
    {"GDIPLUS_PenDashOffsetSet", "NN", setter<dash_offset>},
    {"GDIPLUS_PenDashStyleSet", "NN", setter<dash_style>},
    {"GDIPLUS_PenEndCapSet", "NN", setter<end_cap>},
    {"GDIPLUS_PenFillBrushSet", "NN", setter<fill_brush>},
    {"GDIPLUS_PenLineJoinSet", "NN", setter<line_join>},
    {"GDIPLUS_PenMiterLimitSet", "NN", setter<miter_limit>},
    {"GDIPLUS_PenStartCapSet", "NN", setter<start_cap>},
    {"GDIPLUS_PenLineCapSet", "NNNN", GDIPLUS_PenLineCapSet},
    {"GDIPLUS_PenCompoundLineCountGet", "N", GDIPLUS_PenCompoundLineCountGet},
    {"GDIPLUS_PenCompoundLineGet_String", "N", GDIPLUS_PenCompoundLineGet_String},
    {"GDIPLUS_PenCompoundLineGet", "NNN", constant<10>},
    {"GDIPLUS_PenCompoundLineSet", "NNN", constant<10>},
};

} // namespace

Family pen_family()
{
    return publish<functions>();
}

} // namespace nxl
