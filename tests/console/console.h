#pragma once

#include "host/core/frontend.h"
#include "host/core/value.h"

#include <deque>
#include <iosfwd>

namespace console {

/// Runs statements and prints what they give. While it lives it has the host's dialogs, and its own functions are
/// registered as programs.
class Console : private host::Dialogs {
public:
    explicit Console(std::ostream& output);
    ~Console() override;

    /// Prints one line of JSON, after a line for each message box.
    void run(std::string_view statement);

private:
    void register_functions();
    void print(const std::string& json);
    std::optional<host::Value> next_answer();
    host::Dialogs& user();

    void message_box(std::string_view text, std::string_view title, host::Icon icon) override;
    std::string choose_file(const host::FileRequest& request) override;
    int choose_colour(int preset) override;
    std::optional<size_t> choose_from_menu(const Menu& menu) override;

    std::ostream& output_;
    host::Dialogs* real_dialogs_;
    std::deque<host::Value> answers_;
    bool in_statement_ = false;
};

} // namespace console
