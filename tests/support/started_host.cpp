/*
 * Sets up the host inside the test's process and stands in for its user. While a StartedHost
 * lives, dialogs go to its ScriptedUser and errors to its list; its destructor undoes this so that
 * the next one can start afresh.
 */
#include "tests/support/started_host.h"

#include "app/libraries.h"
#include "app/startup.h"
#include "host/core/registry.h"
#include "host/core/settings.h"
#include "host/ui/application.h"
#include "host/ui/form.h"

namespace tests {

namespace {

// Each answer is used up once given. An empty queue gives nothing, which the choosers turn into ""
// for a file and -1 for a colour.
template<class T>
std::optional<T> take_first(std::deque<T>& answers)
{
    if (answers.empty())
        return std::nullopt;
    T first = std::move(answers.front());
    answers.pop_front();
    return first;
}

} // namespace

std::shared_ptr<void> start_application(Screen screen)
{
    // Has to happen before the Application is made, so that its constructor finds no display.
    if (screen == Screen::unseen) {
        unsetenv("DISPLAY");
        unsetenv("WAYLAND_DISPLAY");
    }
    auto application = std::make_shared<ui::Application>();
    app::register_libraries();
    return application;
}

std::filesystem::path start_folder()
{
    return PENWICK_START_FOLDER;
}

void ScriptedUser::message_box(std::string_view text, std::string_view title, host::Icon icon)
{
    boxes.push_back({std::string(text), std::string(title), icon});
}

std::string ScriptedUser::choose_file(const host::FileRequest& request)
{
    file_requests.push_back(request);
    return take_first(files).value_or("");
}

int ScriptedUser::choose_colour(int)
{
    return take_first(colours).value_or(-1);
}

std::optional<size_t> ScriptedUser::choose_from_menu(const Menu& menu)
{
    menus.push_back(menu);
    return take_first(menu_choices);
}

StartedHost::StartedHost() : real_dialogs_(host::set_dialogs(&user))
{
    std::filesystem::current_path(start_folder());
    // Settings and status text are global and may hold an earlier host's values. The error handler
    // is in place before startup, so that errors raised there are recorded as well.
    host::settings = {};
    host::set_status_text("");
    host::set_error_handler([this](const host::HostError& error) { errors.push_back(error); });
    app::startup();
    app::declare_public_variables();
}

StartedHost::~StartedHost()
{
    // Forms and variables go while the handler and the scripted dialogs still stand, so whatever
    // their release reports lands in this object. Both hooks point into it and must be taken back
    // before it is gone.
    ui::release_all_forms();
    host::release_variables();
    host::set_error_handler(nullptr);
    host::set_dialogs(real_dialogs_);
    host::forget_quit();
}

} // namespace tests
