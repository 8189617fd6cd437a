#include "classes/win32_structures/guid.h"

#include "host/core/class_info.h"
#include "nxl/constants/class_errors.h"

namespace classes {

const host::ClassInfo& guid::info()
{
    static const auto info =
        host::describe<guid, structcontainer>("guid")
            .property("guid_valuehex", &guid::guid_valuehex)
            .property("guid_valueprintable", &guid::guid_valueprintable)
            .method("allocatememory", [](guid& self, const host::Args& /*ignored*/) { self.allocatememory(); });
    return info;
}

void guid::Init()
{
    structcontainer::Init();
    address = 0;
    guid_valuehex.clear();
    guid_valueprintable.clear();
    lasterrorcode = STRUCT_ERROR_NO_ERROR;
}

void guid::allocatememory()
{
    lasterrorcode = STRUCT_ERROR_NO_ERROR;
    const int block = address == 0 ? Qvctypesandsizes1.memoryallocate(1, "guid") : 0;
    if (block < 1)
        return fail(STRUCT_ERROR_NOT_ALLOCATED);
    address = block;
}

void guid::deallocatememory()
{
    if (address == 0)
        return fail(STRUCT_ERROR_NO_MEMORY_TO_DEALLOCATE);
    report_freeing(Qvctypesandsizes1.memorydeallocate(address));
    address = 0;
}

void guid::readmemory()
{
    const host::Running running(*this);
    if (address == 0)
        return fail(STRUCT_ERROR_NOT_ALLOCATED);
    const std::string digits = read_block(block_size());
    if (digits.empty())
        return fail(STRUCT_ERROR_NXL_FAILURE);

    guid_valuehex = digits;
    guid_valueprintable = guid2string(digits);
    // A conversion that failed keeps its own code.
    if (lasterrorcode == COM_ERROR_NO_ERROR)
        lasterrorcode = STRUCT_ERROR_NO_ERROR;
}

void guid::writememory()
{
    const host::Running running(*this);
    if (address == 0)
        return fail(STRUCT_ERROR_NOT_ALLOCATED);
    if (guid_valuehex.size() > 2 * block_size())
        return fail(STRUCT_ERROR_PARAMETER_ERROR);
    write_block(guid_valuehex);
}

} // namespace classes
