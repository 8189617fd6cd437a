// NLS_: language ids.
#include "nxl/families/families.h"

namespace nxl {

namespace {

/// (primary language, sublanguage). Neither is cut to its own field of the id, only to 16 bits.
void NLS_MakeLangID(Call& call)
{
    if (!call.matches("NN"))
        return call.answer(0);
    call.answer(static_cast<uint16_t>(call.integer(2)) << 10 | static_cast<uint16_t>(call.integer(1)));
}

constexpr Entry functions[] = {
    {"NLS_MakeLangID", "NN", NLS_MakeLangID},
};

} // namespace

Family language_family()
{
    return publish<functions>();
}

} // namespace nxl
