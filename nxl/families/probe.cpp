// TEST_: published probes of the way parameters and results cross between the host and the library.
#include "nxl/families/families.h"
#include "nxl/hex.h"
#include "platform/system/address_space.h"

#include <algorithm>

namespace nxl {

namespace {

void TEST_pcount(Call& call)
{
    call.answer(call.count(), 1);
}

void TEST_retstring(Call& call)
{
    const auto text = call.text(1);
    call.answer(text.empty() || text.size() > 255 ? "Whoops" : text);
}

/// Shows how the hex reader refuses a bad last digit.
void TEST_stringtostruct(Call& call)
{
    std::byte area[16];
    call.answer(HEX_ToBytes("324f43789f000dfg", area));
}

void Test_returnpointer(Call& call)
{
    constexpr char text[] = "This is a test";
    static const auto address = platform::expose_constant({text, sizeof text});
    call.answer(address.value_or(0));
}

/// (&array, n). Despite its name it only numbers the first n elements from 0, as far as there are any.
void TEST_ResizeArray(Call& call)
{
    const auto array = call.variable(1);
    const auto size = array.dimensions();
    const int count = std::min(call.integer(2), size ? size->elements : 0);
    for (int i = 0; i < count; ++i)
        array.element(i + 1).store_number(i);
    call.answer(call.integer(2));
}

void TEST_makenewstring(Call& call)
{
    call.answer(call.text(1));
}

constexpr Entry functions[] = {
    {"TEST_pcount", "C", TEST_pcount},
    {"TEST_retstring", "C", TEST_retstring},
    {"TEST_stringtostruct", "", TEST_stringtostruct},
    {"Test_returnpointer", "", Test_returnpointer},
    {"TEST_ResizeArray", "RN", TEST_ResizeArray},
    {"TEST_makenewstring", "C", TEST_makenewstring},
};

} // namespace

Family probe_family()
{
    return publish<functions>();
}

} // namespace nxl
