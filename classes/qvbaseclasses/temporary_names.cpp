#include "classes/qvbaseclasses/temporary_names.h"

#include "host/core/extensions.h"
#include "host/core/files.h"
#include "host/core/random.h"
#include "host/core/text.h"

#include <unordered_set>

namespace classes {

namespace {

/// Numbers start at 1, since for 0 the system would make a file.
constexpr size_t possible_names = 65499;

/// The library answers "ERROR" or "ERROR01" and its like in place of a path.
bool is_failure(const std::string& answer)
{
    return answer.empty() || (answer.starts_with("ERROR") && answer.find_first_of(".\\") == std::string::npos);
}

} // namespace

std::optional<std::string> draw_temporary_name(std::string_view folder, std::string_view prefix,
                                               std::string_view extension)
{
    const host::Value place = host::is_blank(folder) ? host::call_function("VARNEX_GetTempFolder") : folder;
    if (is_failure(place.text()))
        return std::nullopt;
    const int number = host::random_whole(possible_names, 1);
    const std::string name = host::call_function("VARNEX_GetTempFilename", {place, prefix.substr(0, 3), number}).text();
    if (is_failure(name))
        return std::nullopt;
    return name.substr(0, name.size() - 3).append(extension);
}

std::vector<std::string> free_temporary_names(size_t wanted, size_t tries, std::string_view folder,
                                              std::string_view prefix, std::string_view extension)
{
    host::seed_random_from_clock();
    std::vector<std::string> names;
    std::unordered_set<std::string> drawn;
    for (; tries > 0 && names.size() < wanted && drawn.size() < possible_names; --tries) {
        const auto name = draw_temporary_name(folder, prefix, extension);
        if (!name)
            break;
        if (drawn.insert(*name).second && !host::file_exists(*name))
            names.push_back(*name);
    }
    return names;
}

} // namespace classes
