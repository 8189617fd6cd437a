/*
 * Translates paths between the program's form and the native one, and splits them. native_path
 * works on the text first and searches folders for another letter case only if the result does not
 * exist. program_path goes the other way, and current_folder and running_program answer through
 * it.
 */
#include "platform/system/paths.h"

#include "platform/system/code_page.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <climits>
#include <clocale>
#include <cwctype>
#include <filesystem>
#include <memory>

namespace platform {
namespace {

/// A native name may hold a backslash. In the program's form this private-use character stands in for it.
constexpr std::string_view backslash_stand_in = "\uF05C";

void replace_all(std::string& text, std::string_view from, std::string_view to)
{
    // The search goes on behind the inserted text, so a replacement is never itself replaced.
    for (auto at = text.find(from); at != text.npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

bool has_drive(std::string_view path)
{
    return path.size() >= 2 && path[1] == ':';
}

bool exists(const std::string& native)
{
    // lstat lets a link that leads nowhere count as existing, so its name is kept as written.
    struct stat status;
    return lstat(native.c_str(), &status) == 0;
}

std::u16string without_case(std::string_view name)
{
    // Made once and kept, so that the comparison does not depend on the process's locale unless
    // this one cannot be created.
    static const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
    auto wide = to_wide(name);
    for (auto& character : wide)
        character = static_cast<char16_t>(unicode ? towlower_l(character, unicode) : std::towlower(character));
    return wide;
}

/// The name as the folder spells it, the first in byte order when it has several spellings. Empty when it has none.
std::string spelling_in(const std::string& folder, std::string_view name)
{
    const std::unique_ptr<DIR, int (*)(DIR*)> entries(opendir(folder.empty() ? "." : folder.c_str()), closedir);
    if (!entries)
        return {};
    const auto wanted = without_case(name);
    std::string found;
    while (const dirent* entry = readdir(entries.get())) {
        const std::string_view candidate = entry->d_name;
        // The length in bytes is compared first, which spares most names the conversion and means
        // that a match always has the length of the name asked for. Taking the smallest makes the
        // result independent of the order in which readdir lists them.
        if (candidate.size() == name.size() && without_case(candidate) == wanted
            && (found.empty() || candidate < found))
            found = candidate;
    }
    return found;
}

/// Respells name after name, up to the first that does not exist in any case.
std::string with_existing_case(std::string native)
{
    for (auto start = native.find_first_not_of('/'); start != native.npos;) {
        const auto end = std::min(native.find('/', start), native.size());
        if (!exists(native.substr(0, end))) {
            const auto spelling = spelling_in(native.substr(0, start), native.substr(start, end - start));
            // The rest stays as the caller wrote it, so a new file gets the case it was asked for,
            // inside folders spelled as they exist.
            if (spelling.empty())
                break;
            // For /TMP/a.txt, TMP becomes tmp. The length is unchanged, so end still marks the end
            // of the name.
            native.replace(start, end - start, spelling);
        }
        start = native.find_first_not_of('/', end);
    }
    return native;
}

} // namespace

std::string native_path(std::string_view path)
{
    if (path.empty() || path.find('\0') != path.npos || path.starts_with(R"(\\)"))
        return {};
    // A native path such as /:a has a colon in second place too, but no drive.
    if (has_drive(path) && path[0] != '/') {
        if (path[0] != 'C' && path[0] != 'c')
            return {};
        // C: alone is the root, while C:a.txt becomes the relative a.txt.
        path = path.size() == 2 ? "/" : path.substr(2);
    }
    std::string native(path);
    std::ranges::replace(native, '\\', '/');
    // Too long for any lookup to succeed, so it is returned without a search.
    if (native.size() >= PATH_MAX)
        return native;
    // Only after the separators are turned, or a restored backslash would become a slash.
    // program_path keeps the opposite order for the same reason.
    replace_all(native, backslash_stand_in, "\\");
    return exists(native) ? native : with_existing_case(native);
}

std::string program_path(std::string_view native)
{
    std::string path(native);
    replace_all(path, "\\", backslash_stand_in);
    std::ranges::replace(path, '/', '\\');
    return native.starts_with('/') ? "C:" + path : path;
}

std::string current_folder()
{
    std::error_code error;
    const auto folder = std::filesystem::current_path(error).native();
    // The root is C: without its backslash, and so is a folder that cannot be determined.
    return error || folder == "/" ? "C:" : program_path(folder);
}

std::string running_program()
{
    std::error_code error;
    return program_path(std::filesystem::read_symlink("/proc/self/exe", error).native());
}

PathParts split_path(std::string_view path)
{
    const auto take = [&path](std::size_t length) {
        const auto part = path.substr(0, length);
        path.remove_prefix(part.size());
        return part;
    };
    const auto drive = take(has_drive(path) ? 2 : 0);
    const auto folder = take(path.find_last_of("/\\") + 1); // No separator: npos + 1 is 0.
    // The folder is already gone, so a dot in it does no harm. C:\tmp\a.tar.gz gives C:, \tmp\,
    // a.tar and .gz; without a dot the whole rest is the name and the extension is empty.
    const auto name = take(path.rfind('.'));
    return {drive, folder, name, path};
}

} // namespace platform
