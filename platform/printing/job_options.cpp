#include "platform/printing/job_options.h"

#include "platform/printing/cups.h"

#include <strings.h>

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <fstream>
#include <span>
#include <sstream>

namespace platform {

namespace {

/// Other names of the options, in lower case, with those under which we keep them.
constexpr std::pair<std::string_view, std::string_view> aliases[] = {
    {"landscape", "orientation-requested"},
    {"pagesize", "media"},
    {"inputslot", "media-source"},
    {"resolution", "printer-resolution"},
    {"cupsprintquality", "print-quality"},
    {"colormodel", "print-color-mode"},
    {"duplex", "sides"},
    {"multiple-document-handling", "collate"},
};

std::string lower(std::string_view text)
{
    std::string result(text);
    std::ranges::transform(result, result.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return result;
}

int positive_number(std::string_view text, int fallback)
{
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number > 0 ? number : fallback;
}

/// Of "600dpi", "600x300dpi" or "118dpcm".
int vertical_resolution(std::string_view text, int fallback)
{
    const int dots = positive_number(text.substr(text.find('x') + 1), 0);
    if (dots == 0)
        return fallback;
    return text.ends_with("dpcm") ? static_cast<int>(std::min<long>(std::lround(dots * 2.54), INT_MAX)) : dots;
}

/// A medium has three names: "iso_a4_210x297mm", "iso-a4" and "A4". People type "a4" too, and a driver or lp may let
/// more follow: "A4.Fullbleed", "A4,Manual".
std::optional<Medium> medium_named(const std::string& name)
{
    std::string plain = name.substr(0, name.find_first_of(".,"));
    plain[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(plain[0])));
    for (const std::string& spelling : {name, plain}) {
        for (const auto find : {cups()->pwgMediaForPWG, cups()->pwgMediaForLegacy, cups()->pwgMediaForPPD}) {
            if (const pwg_media_t* medium = find(spelling.c_str()))
                return Medium{medium->pwg, medium->width, medium->length};
        }
    }
    return std::nullopt;
}

} // namespace

void JobOptions::add(std::string_view name, std::string_view value)
{
    const std::string key = lower(name);
    const auto* alias = std::ranges::find(aliases, key, [](const auto& names) { return names.first; });
    options_.emplace(alias == std::end(aliases) ? std::string_view(key) : alias->second, value);
}

void JobOptions::add_saved(const std::string& queue)
{
    if (const char* home = std::getenv("HOME"))
        add_saved_in(std::string(home) + "/.cups/lpoptions", queue);
    const char* root = std::getenv("CUPS_SERVERROOT");
    add_saved_in(std::string(root ? root : "/etc/cups") + "/lpoptions", queue);
}

/// A line is "Dest" or "Default", the name of a queue, and its options.
void JobOptions::add_saved_in(const std::string& file, const std::string& queue)
{
    std::ifstream lines(file);
    for (std::string line; std::getline(lines, line);) {
        std::string keyword, name, rest;
        std::istringstream words(line);
        std::getline(words >> keyword >> name, rest);
        if (keyword.starts_with('#') || strcasecmp(name.c_str(), queue.c_str()) != 0)
            continue;

        cups_option_t* options = nullptr;
        const int count = cups()->cupsParseOptions(rest.c_str(), 0, &options);
        for (const cups_option_t& option : std::span(options, count))
            add(option.name, option.value);
        cups()->cupsFreeOptions(count, options);
    }
}

/// Such a line is "*DefaultInputSlot: Lower".
void JobOptions::add_driver_defaults(const std::string& ppd)
{
    constexpr std::string_view prefix = "*Default";
    std::istringstream lines(ppd);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(prefix))
            continue;
        std::string name, choice;
        std::istringstream words(line.substr(prefix.size()));
        if (std::getline(words, name, ':') >> choice)
            add(name, choice);
    }
}

QueueDefaults JobOptions::defaults() const
{
    const QueueDefaults usual;
    return {
        .medium = first_known_medium().value_or(usual.medium),
        .copies = positive_number(first("copies"), usual.copies),
        .resolution = vertical_resolution(first("printer-resolution"), usual.resolution),
        .orientation = first("orientation-requested"),
        .media_source = first("media-source"),
        .quality = first("print-quality"),
        .colour_mode = first("print-color-mode"),
        .sides = first("sides"),
        .collation = first("collate"),
    };
}

std::string JobOptions::first(const std::string& name) const
{
    const auto [option, end] = options_.equal_range(name);
    return option == end ? "" : lower(option->second);
}

std::optional<Medium> JobOptions::first_known_medium() const
{
    for (auto [option, end] = options_.equal_range("media"); option != end; ++option) {
        if (auto medium = medium_named(option->second))
            return medium;
    }
    return std::nullopt;
}

} // namespace platform
