#include "classes/qvbaseclasses/win32base.h"

#include "host/core/class_info.h"
#include "host/core/extensions.h"

namespace classes {

const host::ClassInfo& win32base::info()
{
    static const auto info = host::describe<win32base, codebase>("win32base")
                                 .property("lastwin32error", &win32base::lastwin32error)
                                 .method("getlastwin32error", &win32base::getlastwin32error);
    return info;
}

host::Value win32base::getlastwin32error()
{
    const host::Running running(*this);
    lastwin32error = host::call_function("WIN32_getlasterror");
    return lastwin32error;
}

const host::ClassInfo& structbase::info()
{
    static const auto info = host::describe<structbase, win32base>("structbase");
    return info;
}

} // namespace classes
