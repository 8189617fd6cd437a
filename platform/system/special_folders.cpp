/*
 * Finds the folder of this system that answers to a numeric folder id and returns it in the
 * program's form. special_folder takes the create flag off the id, asks counterpart for a path,
 * creates the folder if requested and then checks that it exists. The user's folders depend on
 * environment variables, the account's entry and user-dirs.dirs. Nothing is kept between calls, so
 * a change to any of them shows at the next one.
 */
#include "platform/system/special_folders.h"

#include "nxl/constants/shell_folders.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iomanip>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

std::optional<fs::path> absolute_path_in(const char* variable)
{
    const char* value = std::getenv(variable);
    // An unset, empty or relative value counts as no choice at all.
    return value && *value == '/' ? std::optional<fs::path>(value) : std::nullopt;
}

fs::path home()
{
    if (const auto chosen = absolute_path_in("HOME"))
        return *chosen;
    // Without a usable HOME the account of the effective user decides, and the root is the last
    // resort.
    const passwd* user = getpwuid(geteuid());
    return user ? user->pw_dir : "/";
}

fs::path config_home()
{
    return absolute_path_in("XDG_CONFIG_HOME").value_or(home() / ".config");
}

fs::path data_home()
{
    return absolute_path_in("XDG_DATA_HOME").value_or(home() / ".local/share");
}

/// The user's choices are lines such as XDG_MUSIC_DIR="$HOME/Musik".
fs::path user_folder(const std::string& key, const char* usual_name)
{
    constexpr std::string_view home_variable = "$HOME";
    // read_file expects the program's form, hence the conversion. A file that cannot be read
    // counts as empty, which leads to the usual name.
    std::istringstream lines(read_file(program_path((config_home() / "user-dirs.dirs").native())).value_or(""));
    for (std::string line; std::getline(lines, line);) {
        // The equals sign belongs to the comparison, so that a longer key with the same beginning
        // does not match.
        if (!line.starts_with(key + '='))
            continue;
        std::string value;
        // Takes off the quotes and resolves backslash escapes; a value without quotes ends at the
        // first blank.
        std::istringstream(line.substr(key.size() + 1)) >> std::quoted(value);
        // Joined as text, because /Musik is absolute and the path operator would let it replace
        // the home folder. With the home /home/a, $HOME/Musik gives /home/a/Musik.
        if (value.starts_with(home_variable))
            return home().native() + value.substr(home_variable.size());
        // Any other value is passed over and the search continues with the next line.
        if (value.starts_with('/'))
            return value;
    }
    return home() / usual_name;
}

/// Every user has a desktop and a place for documents: an account without such a folder uses its home.
bool falls_back_to_home(std::int32_t id)
{
    return id == CSIDL_DESKTOP || id == CSIDL_DESKTOPDIRECTORY || id == CSIDL_PERSONAL || id == CSIDL_MYDOCUMENTS;
}

std::optional<fs::path> counterpart(std::int32_t id)
{
    switch (id) {
    case CSIDL_DESKTOP:
    case CSIDL_DESKTOPDIRECTORY: return user_folder("XDG_DESKTOP_DIR", "Desktop");
    case CSIDL_PERSONAL:
    case CSIDL_MYDOCUMENTS: return user_folder("XDG_DOCUMENTS_DIR", "Documents");
    case CSIDL_MYMUSIC: return user_folder("XDG_MUSIC_DIR", "Music");
    case CSIDL_MYPICTURES: return user_folder("XDG_PICTURES_DIR", "Pictures");
    case CSIDL_MYVIDEO: return user_folder("XDG_VIDEOS_DIR", "Videos");
    case CSIDL_TEMPLATES: return user_folder("XDG_TEMPLATES_DIR", "Templates");
    case CSIDL_COMMON_DOCUMENTS: return user_folder("XDG_PUBLICSHARE_DIR", "Public");
    case CSIDL_PROFILE: return home();
    case CSIDL_APPDATA: return config_home();
    case CSIDL_STARTUP: return config_home() / "autostart";
    case CSIDL_LOCAL_APPDATA: return data_home();
    case CSIDL_PROGRAMS:
    case CSIDL_STARTMENU: return data_home() / "applications";
    case CSIDL_INTERNET_CACHE: return absolute_path_in("XDG_CACHE_HOME").value_or(home() / ".cache");
    case CSIDL_PROFILES: return "/home";
    case CSIDL_COMMON_APPDATA: return "/usr/share";
    case CSIDL_COMMON_STARTMENU:
    case CSIDL_COMMON_PROGRAMS: return "/usr/share/applications";
    case CSIDL_COMMON_STARTUP: return "/etc/xdg/autostart";
    case CSIDL_FONTS: return "/usr/share/fonts";
    case CSIDL_PROGRAM_FILES: return "/opt";
    // An id without a counterpart makes special_folder fail, whether or not creation was
    // requested.
    default: return std::nullopt;
    }
}

bool is_virtual(std::int32_t id)
{
    constexpr std::int32_t ids[] = {CSIDL_INTERNET,  CSIDL_CONTROLS, CSIDL_PRINTERS,
                                    CSIDL_BITBUCKET, CSIDL_DRIVES,   CSIDL_NETWORK};
    return std::ranges::count(ids, id) > 0;
}

} // namespace

std::optional<std::string> special_folder(std::int32_t id)
{
    // Settled before counterpart is asked, which would take these ids for unknown ones. They stand
    // for no folder on the disk, so nothing is created or checked.
    if (is_virtual(id & ~CSIDL_FLAG_CREATE))
        return "";
    const auto folder = counterpart(id & ~CSIDL_FLAG_CREATE);
    if (!folder)
        return std::nullopt;
    std::error_code error;
    // The error is not looked at, because the check that follows decides whether there is a
    // folder.
    if (id & CSIDL_FLAG_CREATE)
        fs::create_directories(*folder, error);
    if (!fs::is_directory(*folder, error))
        return falls_back_to_home(id) ? special_folder(CSIDL_PROFILE) : std::nullopt;
    // A path that ends in a slash has no file name, and its parent is the same folder without the
    // slash: /home/a/ becomes /home/a. The root stays the root.
    return program_path((folder->has_filename() ? *folder : folder->parent_path()).native());
}

} // namespace platform
