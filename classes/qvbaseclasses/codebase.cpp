#include "classes/qvbaseclasses/codebase.h"

#include "classes/qvbaseclasses/temporary_names.h"
#include "host/core/class_info.h"
#include "host/core/extensions.h"
#include "host/core/value_text.h"
#include "nxl/constants/class_errors.h"

#include <cmath>

namespace classes {

const host::ClassInfo& codebase::info()
{
    const Refusal guid_refusal{COM_ERROR_PARAMETER_COUNT, COM_ERROR_PARAMETER_ERROR, ""};
    static const auto info = host::describe<codebase, qvbaseclass>("codebase")
                                 .method("guid2string", &codebase::guid2string, guid_refusal)
                                 .method("string2guid", &codebase::string2guid, guid_refusal)
                                 .method("iseven", &codebase::iseven)
                                 .method(
                                     "randomfilenames",
                                     [](codebase& self, host::Array& names, int count, const host::Value& folder,
                                        std::string_view prefix, std::string_view extension) {
                                         return self.randomfilenames(names, count, folder.text(), prefix, extension);
                                     },
                                     Refusal{CODEBASE_ERROR_PARAMETER_ERROR, CODEBASE_ERROR_PARAMETER_ERROR, false});
    return info;
}

codebase::codebase()
{
    qvclass = "qvbase.codebase";
    visible = false;
    tabstop = false;
}

std::string codebase::guid2string(std::string_view bytes)
{
    constexpr int failure_codes[] = {
        COM_ERROR_PARAMETER_ERROR, COM_ERROR_PARAMETER_ERROR, COM_ERROR_PARAMETER_ERROR,
        COM_ERROR_PARAMETER_ERROR, COM_ERROR_GUID_ERROR,      COM_ERROR_UNICODE_ERROR,
    };
    return convert_guid("HSTGUID_StringFromGUID", bytes, failure_codes);
}

std::string codebase::string2guid(std::string_view text)
{
    constexpr int failure_codes[] = {
        COM_ERROR_PARAMETER_COUNT, COM_ERROR_PARAMETER_ERROR,           COM_ERROR_PARAMETER_ERROR,
        COM_ERROR_UNICODE_ERROR,   COM_ERROR_INVALID_GUID_STRING_ERROR, COM_ERROR_INVALID_GUID_STRING_ERROR,
        COM_ERROR_NXL_ERROR,
    };
    return convert_guid("HSTGUID_GUIDFromString", text, failure_codes);
}

/// The failure codes stand for the function's answers -1, -2 and so on.
std::string codebase::convert_guid(std::string_view function, std::string_view guid, std::span<const int> failure_codes)
{
    const host::Running running(*this);
    lasterrorcode = COM_ERROR_NO_ERROR;
    if (host::is_blank(guid))
        return fail(COM_ERROR_PARAMETER_ERROR, "");

    const int answer = host::call_function(function, {guid}).integer();
    if (answer < 1) {
        const auto index = static_cast<size_t>(-1 - answer);
        return fail(index < failure_codes.size() ? failure_codes[index] : COM_ERROR_NXL_ERROR, "");
    }
    const std::string converted = host::call_function("HSTGUID_getGUIDstring").text();
    return converted.empty() ? fail(COM_ERROR_STRING_ERROR, "") : converted;
}

bool codebase::iseven(const host::Value& number)
{
    const host::Running running(*this);
    return !host::call_function("APP_IsEven", {std::trunc(host::number_of(host::value_text(number)))}).is_empty();
}

bool codebase::randomfilenames(host::Array& names, int count, std::string_view folder, std::string_view prefix,
                               std::string_view extension)
{
    const host::Running running(*this);
    lasterrorcode = CODEBASE_ERROR_NO_ERROR;
    if (count < 1 || host::is_blank(prefix) || host::is_blank(extension))
        return fail(CODEBASE_ERROR_PARAMETER_ERROR, false);

    const auto wanted = static_cast<size_t>(count);
    const auto free = free_temporary_names(wanted, 4 * wanted, folder, prefix, extension);
    if (free.size() < wanted)
        return false;
    names = host::Array::of({free.begin(), free.end()});
    return true;
}

} // namespace classes
