#include "app/startup.h"

#include "host/core/extensions.h"
#include "host/core/files.h"
#include "host/core/registry.h"
#include "host/core/settings.h"
#include "platform/system/paths.h"

#include <filesystem>

namespace app {

namespace {

constexpr auto library_file = "qv_nxl.nxl";
constexpr auto settings_file = "\\Inis\\app.dbf";

} // namespace

void enter_start_folder()
{
    if (host::file_exists(library_file) || host::file_exists(host::current_folder() + settings_file))
        return;
    const std::filesystem::path program = platform::native_path(platform::running_program());
    std::error_code ignored; // Start-up then reports the missing library.
    std::filesystem::current_path(program.parent_path(), ignored);
}

void startup()
{
    host::settings.century = true;
    host::settings.echo = false;
    host::settings.optimise_queries = true;
    host::settings.exact = true;
    host::settings.clock = true;

    const bool loaded = host::load_library(library_file, host::Loading::replacing);
    host::variable("cwd") = host::current_folder();
    if (loaded)
        host::call_function("APP_FullnameSet", {platform::running_program()});
}

void declare_public_variables()
{
    for (const auto* name : {"mainmessagetext", "screenstate", "last1top", "last1left", "last1width", "last1height"})
        host::variable(name);
    host::variable("cwd") = host::current_folder();
    host::variable("fname") = host::start_folder() + settings_file;
    host::variable("currstartdir") = "";
    host::variable("formdirty") = false;
    host::variable("theundotext") = "";
}

} // namespace app
