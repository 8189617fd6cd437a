#include "classes/qvcode/filedatesandtimes.h"

#include "host/core/class_info.h"
#include "host/core/files.h"
#include "nxl/constants/application.h"
#include "nxl/constants/date_time.h"

namespace classes {

using host::Value;

const host::ClassInfo& filedatesandtimes::info()
{
    using Self = filedatesandtimes;
    const Refusal refusal{FDAT_ERROR_PARAMETER_ERROR, FDAT_ERROR_PARAMETER_ERROR};
    static const auto info = host::describe<Self, codebase>("filedatesandtimes")
                                 .property("filename", &Self::filename)
                                 .property("datetime_creation_string", &Self::datetime_creation_string)
                                 .property("datetime_access_string", &Self::datetime_access_string)
                                 .property("datetime_modify_string", &Self::datetime_modify_string)
                                 .method("action", &Self::action)
                                 .method("creation_get", &Self::creation_get, refusal)
                                 .method("access_get", &Self::access_get, refusal)
                                 .method("modify_get", &Self::modify_get, refusal)
                                 .method("datetime_elementget", &Self::datetime_elementget, refusal);
    return info;
}

filedatesandtimes::filedatesandtimes()
{
    qvclass = "qvcode.filedatesandtimes";
    Win32_datetime1.errorlogerrors = true;
}

void filedatesandtimes::action()
{
    lasterrorcode = FDAT_ERROR_NO_ERROR;
    if (imbusy)
        return fail(IM_BUSY);
    if (host::is_blank(filename.text()) || !host::file_exists(filename.text()))
        return fail(FDAT_ERROR_FILENAME_ERROR);
    setbusyon();
    read_times();
    setbusyoff();
}

void filedatesandtimes::read_times()
{
    Win32_datetime1.nxl_filedateandtime(filename.text());
    if (Win32_datetime1.lasterrorcode != DATETIME_ERROR_NO_ERROR)
        return fail(FDAT_ERROR_WIN32DATETIME_ERROR);

    int slot = 0;
    for (Value* time : {&datetime_creation_string, &datetime_access_string, &datetime_modify_string}) {
        Win32_datetime1.nxl_movefiletimetobuffer(++slot);
        *time = Win32_datetime1.nxl_filetimebufferget();
    }
}

Value filedatesandtimes::datetime_elementget(std::string_view file_time, double element)
{
    lasterrorcode = FDAT_ERROR_NO_ERROR;
    const auto fields = systemtime::fields();
    const bool is_element = element >= 1 && element <= static_cast<double>(fields.size());
    if (host::is_blank(file_time) || !is_element)
        return fail(FDAT_ERROR_PARAMETER_ERROR, true);

    const std::string converted = Win32_datetime1.nxl_filetime2systemtime(std::string(file_time));
    systemtime* time = Win32_datetime1.held_systemtime();
    if (converted.empty() || !time)
        return fail(FDAT_ERROR_WIN32DATETIME_ERROR, true);
    time->setsystemtimeasstring(converted);
    return time->read(fields[host::whole(element) - 1]);
}

} // namespace classes
