/*
 * Joins the host to Qt. Application sets Qt up, builds the event loop, and hands the host one
 * object for its questions about windows, pointer and events and another for dialogs; its
 * destructor takes these away again once forms and views are gone. Reading events is a loop that
 * runs until a shared flag is dropped.
 */
#include "host/ui/application.h"

#include "host/core/class_info.h"
#include "host/core/registry.h"
#include "host/ui/buttons.h"
#include "host/ui/containers.h"
#include "host/ui/displays.h"
#include "host/ui/form.h"
#include "host/ui/lists.h"
#include "host/ui/qt/convert.h"
#include "host/ui/qt/dialogs.h"
#include "host/ui/qt/event_loop.h"
#include "host/ui/qt/form_view.h"
#include "host/ui/qt/help_viewer.h"
#include "host/ui/qt/main_view.h"
#include "host/ui/qt/style.h"
#include "host/ui/text_inputs.h"
#include "host/ui/timer.h"

#include <QDeadlineTimer>
#include <QImageReader>

namespace ui {

namespace {

/// Room for the largest page that the drawing layer can make.
constexpr int largest_picture_megabytes = 2048;

// One flag serves nested calls of read_events() too, so a single clear_events() ends them all.
bool is_reading_events = false;

class Desktop : public host::Desktop {
public:
    void status_changed() override
    {
        if (MainView* view = MainView::if_made())
            view->status_changed();
    }

    void do_events() override { EventLoop::the().run_pending(); }
    void discard_waiting_keys() override { EventLoop::the().discard_waiting_keys(); }

    void quit() override
    {
        release_all_forms();
        // The windows are only hidden here; the main view is destroyed later, in ~Application().
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
    }

    int main_window() override { return Drawable::handle_of(&MainView::the()); }

    int top_window() override
    {
        const int active = Drawable::handle_of(QApplication::activeWindow());
        if (active != 0)
            return active;
        // With no active window of the program, the form opened last stands in, and the main
        // window when no form is open.
        return open_forms().empty() ? main_window() : Drawable::handle_of(FormView::of(*open_forms().back()));
    }

    std::string window_title(int handle) override
    {
        const QWidget* window = Drawable::window_of(handle);
        return window ? from_qt(window->windowTitle()) : std::string();
    }

    /// A busy method asks many times a millisecond, and each answer is a round trip to the display server.
    Pointer pointer() override
    {
        // A new timer counts as expired, so the first call reads the position. Later calls within
        // 100 ms get the same answer, even if another window has become the top one since.
        if (pointer_expiry_.hasExpired()) {
            const QWidget* window = Drawable::window_of(top_window());
            const QPoint point = window ? window->mapFromGlobal(QCursor::pos()) : QPoint();
            pointer_ = {point.x(), point.y()};
            pointer_expiry_.setRemainingTime(pointer_life, Qt::PreciseTimer);
        }
        return pointer_;
    }

private:
    static constexpr std::chrono::milliseconds pointer_life{100};

    Pointer pointer_;
    QDeadlineTimer pointer_expiry_;
};

/// Drops what Qt says about things that work as they should, and says plainly when the display cannot be had.
void report_qt_message(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    for (const auto* chatter :
         {"This plugin does not support", "XDG_RUNTIME_DIR", "QStandardPaths: ", "OpenType support missing"}) {
        if (message.contains(QLatin1String(chatter)))
            return;
    }
    if (type == QtFatalMsg && message.contains("no Qt platform plugin")) {
        // Qt would abort, and advise installing the program anew.
        std::fputs("Penwick needs a graphical display, and cannot open the one that the environment names.\n", stderr);
        // Qt reports this while it is still starting. _Exit() ends the process without running
        // destructors or exit handlers on what is half built.
        std::_Exit(EXIT_FAILURE);
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
}

// Must run before the QApplication exists: Qt chooses its platform plugin while constructing it,
// and the message handler has to be in place to catch a failure there.
void prepare_qt()
{
    // Without a display, the offscreen plugin lets the program run with windows that nobody sees.
    // It replaces a value already set in the environment.
    if (!has_display())
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(report_qt_message);
    QApplication::setDesktopSettingsAware(false);
    QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QImageReader::setAllocationLimit(largest_picture_megabytes);
}

} // namespace

// The order of the members matters: the argument count and array come before the event loop,
// because Qt needs them for as long as its application object lives. As members die in reverse,
// they also outlast it. The array points into the same object, so a copied Parts would still point
// at the first one.
struct Application::Parts {
    int argument_count = 1;
    // Seven letters and the closing zero fill the eight places.
    char program_name[8] = "penwick";
    char* arguments[2] = {program_name, nullptr};
    EventLoop event_loop{argument_count, arguments};
    Desktop desktop;
    Dialogs dialogs;
};

Application::Application()
{
    prepare_qt();
    parts_ = std::make_unique<Parts>();
    install_style();

    host::set_desktop(&parts_->desktop);
    host::set_dialogs(&parts_->dialogs);
    platform::set_desktop({
        .active_window = [] { return Drawable::handle_of(QApplication::activeWindow()); },
        .choose_files = [](const auto& request) { return host::dialogs().choose_files(request); },
    });
    host::register_classes<CheckBox, ComboBox, CommandButton, CommandGroup, Container, EditBox, Form, Image, Label,
                           ListBox, OptionGroup, PageFrame, Shape, Spinner, TextBox, Timer>();
}

Application::~Application()
{
    // The desktop and dialogs are still installed here, as destruction handlers may call on them.
    // Widgets must be gone before the application object, which dies with parts_ after this body.
    release_all_forms();
    host::release_variables();
    parts_->event_loop.delete_retired();
    destroy_help_viewer();
    MainView::destroy();

    // Withdrawn before parts_ is destroyed, so that the host keeps no pointer into it.
    platform::set_desktop({});
    host::set_dialogs(nullptr);
    host::set_desktop(nullptr);
}

bool has_display()
{
    return !qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void read_events()
{
    // Set on entry, so a clear_events() that came before has no effect on this loop.
    is_reading_events = true;
    EventLoop::the().run_until([] { return !is_reading_events; });
}

void clear_events()
{
    is_reading_events = false;
}

} // namespace ui
