#include "platform/system/desktop.h"

#include "platform/system/paths.h"

#include <algorithm>
#include <filesystem>

namespace platform {
namespace {

constexpr std::int32_t OFN_ALLOWMULTISELECT = 0x200;
constexpr std::int32_t OFN_FILEMUSTEXIST = 0x1000;

Desktop installed;

std::string_view take_until(char separator, std::string_view& text)
{
    const auto piece = text.substr(0, text.find(separator));
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
    return piece;
}

std::vector<std::string> parse_patterns(std::string_view list)
{
    std::vector<std::string> patterns;
    while (!list.empty()) {
        std::string pattern(take_until(';', list));
        std::erase(pattern, ' ');
        if (!pattern.empty())
            patterns.push_back(pattern == "*.*" ? "*" : pattern);
    }
    return patterns;
}

std::vector<FileFilter> parse_filters(std::string_view pairs)
{
    std::vector<FileFilter> filters;
    while (true) {
        const auto description = take_until('\0', pairs);
        auto patterns = parse_patterns(take_until('\0', pairs));
        if (description.empty() || patterns.empty())
            return filters;
        filters.push_back({std::string(description), std::move(patterns)});
    }
}

} // namespace

void set_desktop(Desktop desktop)
{
    installed = std::move(desktop);
}

std::string open_file_dialog(std::string_view filter, std::string_view title, std::string_view folder,
                             std::int32_t flags)
{
    // A copy, since the dialog runs events and one of them may take the desktop away.
    const auto choose_files = installed.choose_files;
    if (!choose_files)
        return {};
    const auto chosen = choose_files({
        .owner = installed.active_window ? installed.active_window() : 0,
        .title = std::string(title),
        .folder = native_path(folder),
        .filters = parse_filters(filter),
        .must_exist = (flags & OFN_FILEMUSTEXIST) != 0,
        .several = (flags & OFN_ALLOWMULTISELECT) != 0,
    });
    if (chosen.empty())
        return {};
    const std::filesystem::path first = chosen.front();
    return program_path((chosen.size() == 1 ? first : first.parent_path()).native());
}

} // namespace platform
