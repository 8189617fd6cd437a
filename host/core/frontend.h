// How the host meets its user. The windowed host fills both interfaces; without it there is nobody to ask.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
struct OpenFileRequest;
}

namespace host {

enum class Icon { none, stop };

struct FileRequest {
    /// Pairs such as "Text Files:TXT", separated by semicolons.
    std::string types;
    std::string name_label;
    std::string button_caption;
    std::string title;
};

/// Whatever waits for the user's answer. This base answers OK to a message and cancels everything else.
class Dialogs {
public:
    virtual ~Dialogs() = default;

    /// Lines end in CR. An empty title stands for the host's own.
    virtual void message_box(std::string_view text, std::string_view title, Icon icon);
    /// The program's path of the chosen file, which need not exist; empty when cancelled.
    virtual std::string choose_file(const FileRequest&) { return {}; }
    /// The platform layer's file dialog, which answers native paths. This base asks choose_file().
    virtual std::vector<std::string> choose_files(const platform::OpenFileRequest& request);
    /// A host colour, or -1 when cancelled.
    virtual int choose_colour(int /*preset*/) { return -1; }

    struct Menu {
        std::vector<std::string> prompts;
        std::string font_name;
        int font_size = 0;
    };
    /// Pops up at the pointer, and answers the index of the chosen prompt.
    virtual std::optional<size_t> choose_from_menu(const Menu&) { return std::nullopt; }
};

/// The windows and their events. This base has none.
class Desktop {
public:
    virtual ~Desktop() = default;

    struct Pointer {
        int x = 0;
        int y = 0;
    };

    virtual void status_changed() {}
    virtual void do_events() {}
    virtual void discard_waiting_keys() {}
    /// Closes every window and ends every event loop.
    virtual void quit() {}

    // A window is its handle in the platform layer; 0 is none.
    virtual int main_window() { return 0; }
    virtual int top_window() { return 0; }
    virtual std::string window_title(int /*window*/) { return {}; }
    /// Within the window on top.
    virtual Pointer pointer() { return {}; }
};

Dialogs& dialogs();
Desktop& desktop();
/// Each answers what it replaces. Null restores the base.
Dialogs* set_dialogs(Dialogs* replacement);
Desktop* set_desktop(Desktop* replacement);

void message_box(std::string_view text, std::string_view title = {}, Icon icon = Icon::none);

const std::string& status_text();
void set_status_text(std::string_view text);

/// Handles the pending events, and returns.
void do_events();

/// Keys that `keyboard` statements put in, for read_key(). They never mix with what the user types.
void queue_keys(std::string_view keys);
/// 0 when none is queued.
int read_key();
/// Empties the type-ahead buffer: the queued keys, and those that the user typed and no control has had yet.
void discard_waiting_keys();

/// An empty handler removes it.
void set_shutdown_handler(std::function<void()> handler);

/// Runs the shut-down handler, once, and closes the desktop. The methods that are running go on to their ends, so a
/// long one should ask has_quit(); no error or message is shown any more.
void quit();
bool has_quit();
/// For a process that starts the host more than once.
void forget_quit();

} // namespace host
