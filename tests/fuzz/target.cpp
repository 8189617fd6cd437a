#include "tests/fuzz/target.h"

#include "app/startup.h"
#include "host/core/extensions.h"
#include "host/core/random.h"
#include "host/core/registry.h"
#include "host/core/settings.h"
#include "host/core/tables/slots.h"
#include "host/ui/form.h"
#include "host/ui/qt/frame_timer.h"
#include "platform/system/address_space.h"

#include <algorithm>

namespace fuzz {

namespace {

/// Parts of names, in lower case.
constexpr std::string_view forbidden_names[] = {
    "answer(",    "attemptconnect", "downloadfile",   "errorlog",       "gettempfilename",   "geturl",
    "isurl",      "makecfg",        "randomfilename", "rvkbitmapnames", "saveasbitmap",      "savecfg",
    "savetofile", "shellexecute",   "stringtofile",   "writecfg",       "getopenfiledialog",
};

} // namespace

Target::Target()
{
    // A control's action reaches the first without naming it. The second would load the library anew, and the fuzzer
    // counts on its code staying where it is.
    for (const auto* program : {"writeCFG", "startup"})
        host::register_program(program, [](const host::Args&) {});

    host::register_program("STRUCT_allocate_memory", [this](const host::Args& args) {
        host::Value address = host::call_function("STRUCT_allocate_memory", args);
        memory_blocks_.push_back(address.integer());
        return address;
    });
}

void Target::try_input(std::string_view input)
{
    const auto settings = host::settings;
    host::seed_random(1);
    run(input);
    clear_up();
    host::settings = settings;
}

void Target::show_changes()
{
    if (ui::open_forms().empty())
        return;
    ui::FrameTimer::hurry_all();
    host::do_events();
}

void Target::clear_up()
{
    ui::release_all_forms();
    host::release_variables();
    host::do_events();
    host::discard_waiting_keys();
    host::close_all_tables();
    app::declare_public_variables();

    for (const int address : std::exchange(memory_blocks_, {}))
        platform::free_block(address);
    for (const auto& name : scratch.names())
        std::filesystem::remove_all(scratch.path(name));
    user = {};
    errors.clear();
}

bool is_forbidden(std::string_view text)
{
    const std::string lowered = host::lower(text);
    return std::ranges::any_of(forbidden_names, [&](std::string_view name) { return host::contains(lowered, name); });
}

} // namespace fuzz
