#include "app/main_program.h"

#include "app/menu.h"
#include "app/startup.h"
#include "host/core/frontend.h"
#include "host/core/registry.h"
#include "host/core/tables/slots.h"
#include "host/core/value_text.h"
#include "host/ui/application.h"
#include "host/ui/form.h"
#include "host/ui/main_window.h"

namespace app {

namespace {

namespace main_window = ui::main_window;
using ui::WindowState;

/// Each key's value at start-up is kept in the public variable of the same name.
struct PlacementKey {
    std::string_view name;
    int ui::Rect::*measure;
};

constexpr PlacementKey placement_keys[] = {
    {"last1Top", &ui::Rect::top},
    {"last1Left", &ui::Rect::left},
    {"last1Width", &ui::Rect::width},
    {"last1Height", &ui::Rect::height},
};

// Programs run by name, so that an error names the one that ran. Once an error has ended the program, the table is
// left alone.

void run_startup()
{
    host::run_program("startup");
}

std::string read_setting(std::string_view key)
{
    return host::has_quit() ? "" : host::run_program("readCFG", {host::variable("fname"), key}).text();
}

void write_setting(std::string_view key, std::string_view text)
{
    if (!host::has_quit())
        host::run_program("writeCFG", {host::variable("fname"), key, text});
}

ui::Rect placement_at_start()
{
    ui::Rect placement;
    for (const auto& key : placement_keys)
        placement.*key.measure = host::variable(key.name).integer();
    return placement;
}

WindowState state_at_start()
{
    const auto state = static_cast<WindowState>(host::variable("screenstate").integer());
    return state == WindowState::minimised || state == WindowState::maximised ? state : WindowState::normal;
}

void store_placement()
{
    const auto placement =
        main_window::state() == WindowState::normal ? main_window::placement() : placement_at_start();
    for (const auto& key : placement_keys)
        write_setting(key.name, host::number_text(placement.*key.measure));
}

void read_settings()
{
    host::set_shutdown_handler(quitit);
    declare_public_variables();
    host::set_status_text("Setting Up Graphics Test - Please Wait.....");
    host::variable("mainmessagetext") = read_setting("mainmessagetext");
    host::variable("screenstate") = host::number_of(read_setting("lastScreenState"));
    for (const auto& key : placement_keys)
        host::variable(key.name) = host::number_of(read_setting(key.name));
}

void open_windows()
{
    main_window::set_placement(placement_at_start());
    main_window::set_state(state_at_start());
    menu1();
    host::set_status_text(host::variable("mainmessagetext").text());
    main_window::show();
    ui::open_form("splash");
}

void shut_down()
{
    host::close_all_tables();
    store_placement();
    host::quit();
}

} // namespace

bool main()
{
    bool failed = false;
    host::set_error_handler([&failed](const host::HostError& error) {
        failed = true;
        myError(error.number, error.message, error.line, error.method);
    });
    // These come first so that the window of a start-up error has them too.
    main_window::set_caption("Penwick Scripting Program");
    main_window::set_icon("penwick.png");

    // Quitting does not unwind: after an error, or the window's close command, the remaining steps are left out.
    for (const auto step : {run_startup, read_settings, open_windows, ui::read_events, shut_down}) {
        if (!host::has_quit())
            host::run_guarded(step);
    }
    host::set_error_handler(nullptr);
    return !failed;
}

void quitit()
{
    host::set_shutdown_handler(nullptr);
    ui::clear_events();
    host::close_all_tables();
    write_setting("lastScreenState", host::number_text(static_cast<int>(main_window::state())));
    store_placement();
    write_setting("currStartDir", host::variable("currstartdir").text());
    host::quit();
}

void myError(int number, std::string_view message, int line, std::string_view program)
{
    // Before the wait, since the user may close the window in place of pressing a key.
    host::set_shutdown_handler(nullptr);
    // They would cover the text, and their timers would go on.
    ui::release_all_forms();
    main_window::write_lines({
        "Fatal Start-Up Error - Call Support",
        "",
        "",
        "Error Number : " + host::number_text(number),
        "Error Message: " + std::string(message),
        "Line Number  : " + host::number_text(line),
        "Program      : " + std::string(program),
    });
    main_window::wait_for_key();
    host::quit();
}

} // namespace app
