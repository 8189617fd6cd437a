#include "classes/win32_datetime/systemtime.h"

#include "nxl/constants/date_time.h"
#include "nxl/constants/sizes.h"

namespace classes {

std::span<const TimeField> systemtime::fields()
{
    static constexpr TimeField fields[] = {
        {"st_year", 0, SIZEOF_word, 1, 30827}, // the last whole year that a FILETIME holds
        {"st_month", 2, SIZEOF_word, 1, 12},
        {"st_dayofweek", 4, SIZEOF_word, 0, 6}, // from Sunday
        {"st_day", 6, SIZEOF_word, 1, 31},
        {"st_hour", 8, SIZEOF_word, 0, 23},
        {"st_minute", 10, SIZEOF_word, 0, 59},
        {"st_second", 12, SIZEOF_word, 0, 59},
        {"st_milliseconds", 14, SIZEOF_word, 0, 999},
    };
    return fields;
}

const host::ClassInfo& systemtime::info()
{
    static const auto info =
        describe<systemtime>("systemtime", "systemtime_string", fields())
            .method("getsystemtimeasstring", &systemtime::digits)
            .method("setsystemtimeasstring", &systemtime::setsystemtimeasstring,
                    Refusal{DATETIME_ERROR_SYSTEMTIME_PARAMETER_ERROR, DATETIME_ERROR_SYSTEMTIME_PARAMETER_ERROR});
    return info;
}

systemtime::systemtime() : struct_(SIZEOF_systemtime)
{
    qvclass = tag;
}

void systemtime::setsystemtimeasstring(std::string_view digits)
{
    set_digits(digits, DATETIME_ERROR_SYSTEMTIME_PARAMETER_ERROR);
}

} // namespace classes
