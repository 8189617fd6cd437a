#include "app/libraries.h"
#include "app/main_program.h"
#include "app/startup.h"
#include "host/ui/application.h"

#include <cstdlib>
#include <iostream>

int main()
{
    if (!ui::has_display()) {
        std::cerr
            << "Penwick needs a graphical display, and there is none: neither DISPLAY nor WAYLAND_DISPLAY is set.\n";
        return EXIT_FAILURE;
    }
    app::enter_start_folder();
    const ui::Application application;
    app::register_libraries();
    return app::main() ? EXIT_SUCCESS : EXIT_FAILURE;
}
