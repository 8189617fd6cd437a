#include "app/startup.h"

#include "host/core/extensions.h"
#include "host/core/files.h"
#include "host/core/registry.h"
#include "host/core/settings.h"
#include "platform/system/paths.h"

namespace app {

void startup()
{
    host::settings.century = true;
    host::settings.echo = false;
    host::settings.optimise_queries = true;
    host::settings.exact = true;
    host::settings.clock = true;

    const bool loaded = host::load_library("qv_nxl.nxl", host::Loading::replacing);
    host::variable("cwd") = host::current_folder();
    if (loaded)
        host::call_function("APP_FullnameSet", {platform::running_program()});
}

void declare_public_variables()
{
    for (const auto* name : {"mainmessagetext", "screenstate", "last1top", "last1left", "last1width", "last1height"})
        host::variable(name);
    host::variable("cwd") = host::current_folder();
    host::variable("fname") = host::start_folder() + "\\Inis\\app.dbf";
    host::variable("currstartdir") = "";
    host::variable("formdirty") = false;
    host::variable("theundotext") = "";
}

} // namespace app
