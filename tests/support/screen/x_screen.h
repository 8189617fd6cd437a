// A screen of the test's own, with a window manager. It is watched through X and worked with real input.
#pragma once

#include "tests/support/environment.h"
#include "tests/support/screen/process.h"

#include <cstdint>
#include <memory>

namespace tests {

/// In the screen's pixels.
struct Area {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    /// A part given in this area's own coordinates.
    Area part(Area inner) const { return {left + inner.left, top + inner.top, inner.width, inner.height}; }
    bool operator==(const Area&) const = default;
};

std::ostream& operator<<(std::ostream& stream, const Area& area);

struct XWindow {
    unsigned long id = 0;
    std::string title;
    /// Without the frame.
    Area area;
    /// With the window manager's frame.
    Area frame;
    bool has_title_bar = false;
    bool has_icon = false;
    bool is_active = false;
    bool is_maximised = false;
    bool is_minimised = false;
};

/// Row by row, as 0xRRGGBB.
using Pixels = std::vector<uint32_t>;

/// DISPLAY names it for as long as it lives. Throws when it cannot be set up.
class XScreen {
public:
    static constexpr Area usual{0, 0, 1366, 768};

    /// The folder takes its programs' output.
    explicit XScreen(const std::filesystem::path& folder, Area size = usual);
    ~XScreen();

    /// The whole screen.
    const Area whole;

    /// A program's next run gets the same window numbers, and a window manager that is slow to forget the old
    /// windows would take the new ones for them.
    void restart_window_manager();

    /// Those that the window manager looks after, oldest first.
    std::vector<XWindow> windows() const;
    /// Whether a menu or another window without a frame of the window manager's is up.
    bool shows_popup() const;
    /// Empty unless the area is wholly on the screen.
    Pixels pixels(Area area) const;

    /// As a task bar does, without activating the window.
    void ask_to_close(const XWindow& window) const;

    /// Runs a chain of xdotool's commands.
    void xdotool(std::vector<std::string> arguments) const;
    void press(const std::string& keys) const { xdotool({"key", keys}); }
    /// Has the window manager do what its close button does.
    void close(const XWindow& window) const;
    /// In the middle of the target.
    void click(Area target, int button = 1, int times = 1) const;
    void double_click(Area target) const { click(target, 1, 2); }

private:
    struct Connection;

    std::filesystem::path folder_;
    Process server_;
    ScopedVariable display_;
    std::unique_ptr<Connection> connection_;
    std::optional<Process> window_manager_;
};

} // namespace tests
