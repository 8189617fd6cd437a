#include "host/ui/application.h"

#include "host/core/registry.h"
#include "host/ui/buttons.h"
#include "host/ui/containers.h"
#include "host/ui/displays.h"
#include "host/ui/form.h"
#include "host/ui/lists.h"
#include "host/ui/text_inputs.h"
#include "host/ui/timer.h"

#include "host/core/class_info.h"

#include <QApplication>

namespace ui {

struct Application::Parts {
    int argument_count = 1;
    char program_name[8] = "penwick";
    char* arguments[2] = {program_name, nullptr};
    QApplication application{argument_count, arguments};
};

Application::Application()
{
    if (!has_display())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    parts_ = std::make_unique<Parts>();
    host::register_classes<CheckBox, ComboBox, CommandButton, CommandGroup, Container, EditBox, Form, Image, Label,
                           ListBox, OptionGroup, PageFrame, Shape, Spinner, TextBox, Timer>();
}

Application::~Application()
{
    release_all_forms();
    host::release_variables();
}

bool has_display()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

std::unique_ptr<Window> open_window(Form&)
{
    return nullptr;
}

} // namespace ui
