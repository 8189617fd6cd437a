#include "app/menu.h"

#include "host/core/registry.h"
#include "host/ui/application.h"
#include "host/ui/form.h"
#include "host/ui/main_window.h"

namespace app {

namespace {

auto opens(const char* form)
{
    return [form] { ui::open_form(form); };
}

/// Closing the forms ends a rendering, which the event loop would otherwise have to wait for.
void exit_program()
{
    ui::release_all_forms();
    ui::clear_events();
}

} // namespace

void menu1()
{
    ui::main_window::set_menu({
        {"File", 'F', {{"Exit", exit_program}}},
        {"Basic Tests",
         'B',
         {{"Creation And Basic Properties", opens("basictest")},
          {"Lines, Rectangles And Filling", opens("drawandfilltest")},
          {"Text, Box And Fill", opens("texttest")}}},
        {"Script Testing", 'S', {{"Script Generation By Hand", opens("scripttest")}, {"Script Generation By Form"}}},
        {"Help", 'H', {{"Help Topics", helpme, "F1"}, {"About Penwick", opens("about")}}},
    });
}

void helpme()
{
    ui::show_help(host::start_folder() + "\\penwick.chm", "Welcome");
}

} // namespace app
