// GDIPLUS_Make: points, sizes and rectangles as hex byte text, ready to be written into memory.
#include "nxl/families/families.h"
#include "nxl/hex.h"

namespace nxl {

namespace {

using Field = std::string (*)(const Call&, int position);

std::string integer(const Call& call, int position)
{
    return hex_of(call.integer(position));
}

std::string real(const Call& call, int position)
{
    return hex_of(call.real(position));
}

std::string whole_real(const Call& call, int position)
{
    return hex_of(static_cast<double>(call.integer(position)));
}

/// Packs the parameters in the order of the positions. One number among them is enough; the others then read as 0.
template<Field field, int... positions>
void pack(Call& call)
{
    if (call.count() != sizeof...(positions))
        return call.answer("*Error01");
    if (!(call.is_number(positions) || ...))
        return call.answer("Error02");
    call.answer((field(call, positions) + ...));
}

constexpr Entry functions[] = {
    {"GDIPLUS_MakePointStructString", "NN", pack<integer, 1, 2>},
    {"GDIPLUS_MakePointFStructString", "NN", pack<integer, 1, 2>},
    {"GDIPLUS_MakePSizeFStructString", "NNNN", pack<whole_real, 1, 2, 3, 4>},
    {"GDIPLUS_MakePRectStructString", "NNNN", pack<integer, 1, 2, 3, 4>},
    {"GDIPLUS_MakePRectFStructString", "NNNN", pack<real, 1, 2, 3, 4>},
    {"GDIPLUS_MakeRectStructString", "NNNN", pack<integer, 2, 1, 4, 3>},
    {"GDIPLUS_MakePSizeStructString", "NNNN", pack<integer, 1, 2, 3, 4>},
};

} // namespace

Family structure_string_family()
{
    return publish<functions>();
}

} // namespace nxl
