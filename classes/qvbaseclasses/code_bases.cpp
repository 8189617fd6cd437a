#include "classes/qvbaseclasses/code_bases.h"

namespace classes {

const host::ClassInfo& recordsbase::info()
{
    static const auto info = host::describe<recordsbase, codebase>("recordsbase").stored({"recordcount"}, false);
    return info;
}

const host::ClassInfo& appbase::info()
{
    static const auto info = host::describe<appbase, codebase>("appbase")
                                 .stored({"mainmessagetext", "appinifile"}, false)
                                 .method("removeform", [](appbase&, const host::Args&) {});
    return info;
}

} // namespace classes
