/*
 * Runs a private Xvfb server and an openbox window manager as child processes, reads the screen
 * through its own Xlib connection, and works it with xdotool and client messages. Each stage needs
 * the one before: the server's log yields the display number, DISPLAY is set from it, and the
 * connection and every later child process find the server through DISPLAY. Window facts are read
 * afresh from X properties on each call, so an XWindow is a snapshot and goes stale when the
 * window changes.
 */
#include "tests/support/screen/x_screen.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <fmt/core.h>

#include <algorithm>
#include <sstream>

namespace tests {

namespace {

/// The server picks a free number, and prints it once it takes connections.
std::string display_of(Process& server)
{
    // The log mixes both output streams, so only a line made of digits counts. A line that ends
    // without a newline is skipped because it may be half written: "9" gives nothing yet, "99"
    // with its newline gives ":99".
    std::string display;
    eventually([&] {
        std::istringstream lines(server.output());
        for (std::string line; std::getline(lines, line) && !lines.eof();) {
            if (!line.empty() && line.find_first_not_of("0123456789") == std::string::npos)
                display = ':' + line;
        }
        // A server that has died ends the wait at once, and the empty result then throws with its
        // log.
        return !display.empty() || server.has_ended();
    });
    if (display.empty())
        throw std::runtime_error("Xvfb did not start: " + server.output());
    return display;
}

/// With its own defaults, whatever the user's settings are. It runs the start-up command in its home.
std::vector<std::string> window_manager_command(const std::filesystem::path& home)
{
    return {
        "env",          "-u",        "XDG_CONFIG_HOME",    "-u", "XDG_CACHE_HOME", "HOME=" + home.string(), "openbox",
        "--sm-disable", "--startup", "touch openbox.ready"};
}

} // namespace

struct XScreen::Connection {
    Connection()
    {
        // The initialiser of display at the end of the struct has already run here. Throwing from
        // the constructor skips the destructor, so XCloseDisplay never gets a null display.
        if (!display)
            throw std::runtime_error("Xvfb takes no connection");
        // A window may close while it is being asked about.
        XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    }
    ~Connection() { XCloseDisplay(display); }

    Window root() const { return DefaultRootWindow(display); }
    Atom atom(const char* name) const { return XInternAtom(display, name, False); }

    /// Xlib hands over the items of a list of numbers as longs, and those of a text as chars.
    template<class Item = unsigned long>
    std::vector<Item> property(Window window, const char* name) const
    {
        // Item has to fit the property's format, which is not checked: unsigned long for 32-bit
        // items, char for text. A missing property and a window that is gone both give an empty
        // vector. At most 1024 units of 32 bits are read, so a longer value such as a big icon is
        // cut, which is enough to tell that it is there.
        Atom type = 0;
        int format = 0;
        unsigned long count = 0;
        unsigned long remaining = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, window, atom(name), 0, 1024, False, AnyPropertyType, &type, &format, &count,
                               &remaining, &data)
            != Success)
            return {};
        const auto* first = reinterpret_cast<const Item*>(data);
        std::vector<Item> items(first, first + count);
        XFree(data);
        return items;
    }

    std::optional<XWindow> describe(Window id) const
    {
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display, id, &attributes))
            return std::nullopt;
        Area area{0, 0, attributes.width, attributes.height};
        Window child = 0;
        // The attributes' own position is relative to the parent, which is the frame once the
        // window manager has put the window into one. Translating the window's corner to the root
        // gives screen coordinates.
        XTranslateCoordinates(display, id, root(), 0, 0, &area.left, &area.top, &child);

        const auto title = property<char>(id, "_NET_WM_NAME");
        const auto frame = property(id, "_NET_FRAME_EXTENTS"); // left, right, top, bottom
        const auto states = property(id, "_NET_WM_STATE");
        // With the content at 100, 120 and 400 x 300 in size, extents of 1, 1, 20, 5 give a frame
        // at 99, 100 of 402 x 325. Without four extents the frame equals the content.
        Area framed = area;
        if (frame.size() == 4) {
            const auto side = [&frame](size_t index) { return static_cast<int>(frame[index]); };
            framed = {area.left - side(0), area.top - side(2), area.width + side(0) + side(1),
                      area.height + side(2) + side(3)};
        }
        // A title bar shows as a top edge thicker than the left one, since a plain border is no
        // thicker at the top.
        return XWindow{.id = id,
                       .title = {title.begin(), title.end()},
                       .area = area,
                       .frame = framed,
                       .has_title_bar = frame.size() == 4 && frame[2] > frame[0],
                       .has_icon = !property(id, "_NET_WM_ICON").empty(),
                       .is_active = property(root(), "_NET_ACTIVE_WINDOW") == std::vector{id},
                       .is_maximised = std::ranges::count(states, atom("_NET_WM_STATE_MAXIMIZED_VERT")) > 0,
                       .is_minimised = std::ranges::count(states, atom("_NET_WM_STATE_HIDDEN")) > 0};
    }

    Display* const display = XOpenDisplay(nullptr);
};

std::ostream& operator<<(std::ostream& stream, const Area& area)
{
    return stream << area.width << " x " << area.height << " at " << area.left << ", " << area.top;
}

// Members are initialised in the order of their declaration, which is the order the start-up
// needs, and are destroyed in reverse, so the server outlives its clients. Descriptor 1 sends the
// display number into Xvfb.log, where display_of looks for it. The usual size becomes
// "1366x768x24".
XScreen::XScreen(const std::filesystem::path& folder, Area size)
    : whole(size),
      folder_(folder),
      server_({"Xvfb", "-displayfd", "1", "-nolisten", "tcp", "-noreset", "-screen", "0",
               fmt::format("{}x{}x24", whole.width, whole.height)},
              folder, folder / "Xvfb.log"),
      display_("DISPLAY", display_of(server_)),
      connection_(std::make_unique<Connection>())
{
    restart_window_manager();
}

void XScreen::restart_window_manager()
{
    const auto ready = folder_ / "openbox.ready";
    // The old manager must be gone first, as a screen accepts only one at a time. The marker file
    // goes next, or the wait below would succeed on the previous run's file.
    window_manager_.reset();
    std::filesystem::remove(ready);
    window_manager_.emplace(window_manager_command(folder_), folder_, folder_ / "openbox.log");
    if (!eventually([&] { return std::filesystem::exists(ready); }))
        throw std::runtime_error("openbox did not start: " + window_manager_->output());
}

// Defined here because destroying the unique_ptr needs the complete Connection.
XScreen::~XScreen() = default;

std::vector<XWindow> XScreen::windows() const
{
    std::vector<XWindow> windows;
    for (const Window id : connection_->property(connection_->root(), "_NET_CLIENT_LIST")) {
        if (const auto window = connection_->describe(id))
            windows.push_back(*window);
    }
    return windows;
}

bool XScreen::shows_popup() const
{
    // Framed windows sit inside their frames, so a visible direct child of the root that carries a
    // window type is one without a frame.
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned count = 0;
    XQueryTree(connection_->display, connection_->root(), &root, &parent, &children, &count);
    const bool found = std::any_of(children, children + count, [this](Window child) {
        XWindowAttributes attributes;
        return XGetWindowAttributes(connection_->display, child, &attributes) && attributes.map_state == IsViewable
               && !connection_->property(child, "_NET_WM_WINDOW_TYPE").empty();
    });
    XFree(children);
    return found;
}

Pixels XScreen::pixels(Area area) const
{
    // An area that reaches off the screen is an X error. The handler set in Connection swallows
    // it, and the null image becomes an empty result.
    XImage* image = XGetImage(connection_->display, connection_->root(), area.left, area.top, area.width, area.height,
                              AllPlanes, ZPixmap);
    if (!image)
        return {};
    Pixels pixels;
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x)
            pixels.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return pixels;
}

void XScreen::ask_to_close(const XWindow& window) const
{
    // The message goes to the root with the mask that window managers listen on, so openbox
    // receives it, not the window. The flush sends it out, but nothing waits for the window to
    // close.
    XEvent request{};
    request.xclient.type = ClientMessage;
    request.xclient.window = window.id;
    request.xclient.message_type = connection_->atom("_NET_CLOSE_WINDOW");
    request.xclient.format = 32;
    XSendEvent(connection_->display, connection_->root(), False, SubstructureRedirectMask, &request);
    XFlush(connection_->display);
}

void XScreen::xdotool(std::vector<std::string> arguments) const
{
    // The list needs at least one command, which the error message names as arguments[1]. Waiting
    // for the exit code means that the input has been sent on return; a run that never ends counts
    // as a failure too.
    arguments.insert(arguments.begin(), "xdotool");
    Process process(arguments, folder_, folder_ / "xdotool.log");
    if (process.exit_code() != 0)
        throw std::runtime_error("xdotool " + arguments[1] + " failed: " + process.output());
}

void XScreen::close(const XWindow& window) const
{
    // This is the same request as in ask_to_close, so callers have to wait for the window to
    // vanish from windows().
    XEvent event{.xclient = {.type = ClientMessage,
                             .window = window.id,
                             .message_type = connection_->atom("_NET_CLOSE_WINDOW"),
                             .format = 32}};
    XSendEvent(connection_->display, connection_->root(), False, SubstructureRedirectMask, &event);
    XFlush(connection_->display);
}

void XScreen::click(Area target, int button, int times) const
{
    // Halves round down: left 10 and width 25 give x 22. The delay of 1 ms lets two clicks pass as
    // a double click.
    xdotool({"mousemove", std::to_string(target.left + target.width / 2),
             std::to_string(target.top + target.height / 2), "click", "--delay", "1", "--repeat", std::to_string(times),
             std::to_string(button)});
}

} // namespace tests
