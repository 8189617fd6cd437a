#pragma once

#include "host/core/errors.h"
#include "host/core/frontend.h"
#include "tests/support/environment.h"
#include "tests/support/scratch_folder.h"

#include <deque>

namespace tests {

enum class Screen { unseen, real };

/// Makes the windowed host and registers every library. The first line of a main().
std::shared_ptr<void> start_application(Screen screen = Screen::unseen);

/// The start folder of this build. Tests only read it.
std::filesystem::path start_folder();

/// The user: answers dialogs from a script, cancels when that has run out, and remembers what was shown.
struct ScriptedUser : host::Dialogs {
    struct Box {
        std::string text;
        std::string title;
        host::Icon icon;
    };

    std::deque<std::string> files;
    std::deque<int> colours;
    std::deque<size_t> menu_choices;

    std::vector<Box> boxes;
    std::vector<host::FileRequest> file_requests;
    std::vector<Menu> menus;

    void message_box(std::string_view text, std::string_view title, host::Icon icon) override;
    std::string choose_file(const host::FileRequest& request) override;
    int choose_colour(int preset) override;
    std::optional<size_t> choose_from_menu(const Menu& menu) override;
};

/// The host as the application's start-up leaves it: in the start folder, with a freshly loaded qv_nxl and the public
/// variables. The temporary folder lies inside the scratch folder. At its end the forms and variables are released.
class StartedHost {
public:
    StartedHost();
    ~StartedHost();

    ScratchFolder scratch;
    ScriptedUser user;
    /// Those that no object took.
    std::vector<host::HostError> errors;

private:
    ScopedVariable temporary_folder_{"TMPDIR", scratch.root()};
    host::Dialogs* real_dialogs_;
};

} // namespace tests
