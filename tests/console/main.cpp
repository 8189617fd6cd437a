// The way into everything for tests and developers: started in a start folder, it runs one statement a line from
// standard input and prints one line of JSON for each. docs/console.md says more.

#include "app/libraries.h"
#include "app/startup.h"
#include "host/ui/application.h"
#include "host/ui/form.h"
#include "tests/console/console.h"

#include <poll.h>
#include <unistd.h>

#include <iostream>

namespace {

/// Keeps the open forms alive until there is something to read.
void wait_for_input()
{
    constexpr int milliseconds_between_events = 5;
    pollfd input{.fd = STDIN_FILENO, .events = POLLIN};
    while (std::cin.rdbuf()->in_avail() <= 0 && !ui::open_forms().empty()
           && poll(&input, 1, milliseconds_between_events) == 0)
        host::do_events();
}

} // namespace

int main()
{
    std::ios::sync_with_stdio(false);
    const ui::Application application;
    console::Console console(std::cout);
    app::register_libraries();
    app::startup();
    app::declare_public_variables();

    for (std::string statement; !host::has_quit() && std::getline(std::cin, statement); wait_for_input())
        console.run(statement);
    ui::release_all_forms();
}
