#include "host/core/frontend.h"

#include "host/core/errors.h"
#include "platform/system/desktop.h"
#include "platform/system/paths.h"

#include <algorithm>
#include <iostream>
#include <utility>

namespace host {

namespace {

constexpr size_t most_queued_keys = 128;

Dialogs* current_dialogs = nullptr;
Desktop* current_desktop = nullptr;
std::string status;
std::string queued_keys;
std::function<void()> shutdown_handler;
bool quitted = false;

} // namespace

void Dialogs::message_box(std::string_view text, std::string_view, Icon)
{
    std::string lines(text);
    std::ranges::replace(lines, '\r', '\n');
    std::cerr << lines << '\n';
}

std::vector<std::string> Dialogs::choose_files(const platform::OpenFileRequest& request)
{
    const std::string chosen = platform::native_path(choose_file({.title = request.title}));
    return chosen.empty() ? std::vector<std::string>() : std::vector{chosen};
}

Dialogs& dialogs()
{
    static Dialogs nobody;
    return current_dialogs ? *current_dialogs : nobody;
}

Desktop& desktop()
{
    static Desktop windowless;
    return current_desktop ? *current_desktop : windowless;
}

Dialogs* set_dialogs(Dialogs* replacement)
{
    return std::exchange(current_dialogs, replacement);
}

Desktop* set_desktop(Desktop* replacement)
{
    return std::exchange(current_desktop, replacement);
}

void message_box(std::string_view text, std::string_view title, Icon icon)
{
    if (quitted)
        return;
    const Running outside(nullptr);
    dialogs().message_box(text, title, icon);
}

const std::string& status_text()
{
    return status;
}

void set_status_text(std::string_view text)
{
    if (status == text)
        return;
    status = text;
    desktop().status_changed();
}

void do_events()
{
    const Running outside(nullptr);
    desktop().do_events();
}

void queue_keys(std::string_view keys)
{
    queued_keys += keys.substr(0, most_queued_keys - queued_keys.size());
}

int read_key()
{
    if (queued_keys.empty())
        return 0;
    const auto key = static_cast<unsigned char>(queued_keys.front());
    queued_keys.erase(0, 1);
    return key;
}

void discard_waiting_keys()
{
    queued_keys.clear();
    desktop().discard_waiting_keys();
}

void set_shutdown_handler(std::function<void()> handler)
{
    shutdown_handler = std::move(handler);
}

void quit()
{
    if (const auto handler = std::exchange(shutdown_handler, nullptr)) {
        const Running outside(nullptr);
        handler();
    }
    if (!std::exchange(quitted, true))
        desktop().quit();
}

bool has_quit()
{
    return quitted;
}

void forget_quit()
{
    quitted = false;
}

} // namespace host
