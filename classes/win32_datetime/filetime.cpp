#include "classes/win32_datetime/filetime.h"

#include "host/core/extensions.h"
#include "nxl/constants/date_time.h"
#include "nxl/constants/sizes.h"

namespace classes {

const host::ClassInfo& filetime::info()
{
    static constexpr TimeField fields[] = {{"st_low", 0, SIZEOF_dword}, {"st_high", 4, SIZEOF_dword}};
    static const auto info =
        describe<filetime>("filetime", "filetime_string", fields)
            .method("getdatetimeasstring", &filetime::digits)
            .method("setdatetimeasstring", &filetime::setdatetimeasstring,
                    Refusal{DATETIME_ERROR_DATETIME_PARAMETER_ERROR, DATETIME_ERROR_DATETIME_PARAMETER_ERROR});
    return info;
}

filetime::filetime() : struct_(SIZEOF_filetime)
{
    qvclass = tag;
}

void filetime::setdatetimeasstring(std::string_view digits)
{
    set_digits(digits, DATETIME_ERROR_DATETIME_PARAMETER_ERROR);
}

/// Unlike a word of a SYSTEMTIME, a double word is read in full or not at all.
host::Value filetime::field_number(const TimeField& field) const
{
    return host::call_function("STRUCT_readint", {digits(), 2 * field.offset + 1, 2 * field.size});
}

} // namespace classes
