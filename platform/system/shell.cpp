/*
 * Starts programs directly and leaves everything else to xdg-open. shell_execute checks the
 * operation, then the start folder, then looks for the file. A file that was found is run or
 * opened as a document; one that was not is tried as a URL, then as a bare program name. Failures
 * travel as errno values from spawn to result_of, which records the error and chooses the result.
 */
#include "platform/system/shell.h"

#include "platform/system/last_error.h"
#include "platform/system/paths.h"

#include <spawn.h>
#include <strings.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <csignal>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace platform {
namespace {

namespace fs = std::filesystem;
using Arguments = std::vector<std::string>;

bool is_operation(std::string_view operation, const char* name)
{
    // The copy supplies the terminating NUL that strcasecmp needs and a string_view may lack.
    return strcasecmp(std::string(operation).c_str(), name) == 0;
}

/// A scheme has two characters or more, a drive only one.
bool is_url(std::string_view file)
{
    // Without a colon the scheme is the whole text, which the size comparison below rejects.
    // C:\a.txt fails for its single letter, mailto:x passes.
    const auto scheme = file.substr(0, file.find(':'));
    const auto is_scheme_character = [](unsigned char c) {
        return std::isalnum(c) || c == '+' || c == '-' || c == '.';
    };
    return scheme.size() >= 2 && scheme.size() < file.size() && std::isalpha(static_cast<unsigned char>(scheme[0]))
           && std::ranges::all_of(scheme, is_scheme_character);
}

/// Takes one argument off the text. Backslashes count only before a quote: each pair is one, and an odd one escapes it.
std::string take_argument(std::string_view& text)
{
    std::string argument;
    std::size_t backslashes = 0;
    for (bool quoted = false; !text.empty() && (quoted || (text[0] != ' ' && text[0] != '\t')); text.remove_prefix(1)) {
        // The backslashes before this quote are already in the argument; half of them, rounded up,
        // come off again. Two leave one, and the quote opens or closes quoting. Three leave one,
        // and the quote is added as a character.
        if (text[0] == '"')
            argument.resize(argument.size() - (backslashes + 1) / 2);
        if (text[0] == '"' && backslashes % 2 == 0)
            quoted = !quoted;
        else
            argument += text[0];
        // Any other character breaks the run, so the backslashes in C:\tmp\a.txt stay as they are.
        backslashes = text[0] == '\\' ? backslashes + 1 : 0;
    }
    return argument;
}

Arguments command_line(std::string program, std::string_view parameters)
{
    Arguments arguments{std::move(program)};
    // Stops when only blanks are left, so blanks at the end add no argument, while a pair of
    // quotes with nothing between adds an empty one.
    for (std::size_t start; (start = parameters.find_first_not_of(" \t")) != parameters.npos;) {
        parameters.remove_prefix(start);
        const auto argument = take_argument(parameters);
        // Only the beginning counts: a path inside an option, as in /o:C:\a.txt, is passed on
        // unchanged.
        const bool is_path = argument.starts_with("C:\\") || argument.starts_with("c:\\");
        arguments.push_back(is_path ? native_path(argument) : argument);
    }
    return arguments;
}

/// Answers 0 or an errno. The program gets a session of its own and none of our files or signal settings.
int spawn(Arguments arguments, const fs::path& folder)
{
    // These point into the strings of arguments, which must neither change nor go away before
    // posix_spawnp returns. A null pointer ends the list.
    std::vector<char*> pointers;
    for (auto& argument : arguments)
        pointers.push_back(argument.data());
    pointers.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The change of folder happens in the child; the current folder of this process stays as it
    // is.
    posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
    // Standard input, output and error stay open for the child; every higher descriptor is closed.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    // Signals that this process ignores would stay ignored in the new program. The set takes
    // effect only through POSIX_SPAWN_SETSIGDEF below.
    sigset_t every_signal;
    sigfillset(&every_signal);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &every_signal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);

    pid_t child = 0;
    // Searches $PATH only for a name without a slash; a file that find_file found is absolute and
    // used as it is.
    const int error = posix_spawnp(&child, pointers[0], &actions, &attributes, pointers.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // Someone has to wait for the child, or it would remain as a zombie after its end. The
    // detached thread does so while the caller goes on.
    if (error == 0)
        std::thread([child] { TEMP_FAILURE_RETRY(waitpid(child, nullptr, 0)); }).detach();
    return error;
}

ShellResult refuse(ShellResult result, SystemError reason)
{
    fail(reason);
    return result;
}

ShellResult result_of(int error)
{
    if (error == 0)
        return ShellResult::started;
    // The recorded error can be finer than the result: EMFILE is too_many_open_files there but
    // access_denied here.
    fail_with(error);
    switch (error) {
    case ENOENT: return ShellResult::file_not_found;
    case ENOMEM:
    case EAGAIN: return ShellResult::out_of_memory;
    default: return ShellResult::access_denied;
    }
}

ShellResult open_on_desktop(std::string target, const fs::path& folder)
{
    const int error = spawn({"xdg-open", std::move(target)}, folder);
    // ENOENT is taken to mean that xdg-open is not installed, which must not look like a missing
    // document.
    return error == ENOENT ? refuse(ShellResult::no_association, SystemError::no_association) : result_of(error);
}

/// Absolute, so that xdg-open takes no name for an option; empty when there is no such file.
std::string find_file(std::string_view file, const fs::path& folder)
{
    const fs::path native = native_path(file);
    // An absolute file replaces the folder in the join. The second conversion looks for another
    // letter case along the joined path, since the first one searched a relative name in the
    // current folder. With /tmp as folder, A.TXT can thus find /tmp/a.txt.
    const auto found = native.empty() ? "" : native_path(program_path((folder / native).native()));
    return access(found.c_str(), F_OK) == 0 ? found : "";
}

bool is_executable_file(const std::string& native)
{
    std::error_code error;
    // Folders usually have execute permission too, so access alone would take them for programs.
    return fs::is_regular_file(native, error) && access(native.c_str(), X_OK) == 0;
}

} // namespace

ShellResult shell_execute(std::string_view operation, std::string_view file, std::string_view parameters,
                          std::string_view folder)
{
    const bool may_run = operation.empty() || is_operation(operation, "open");
    if (!may_run && !is_operation(operation, "edit") && !is_operation(operation, "explore"))
        return refuse(ShellResult::no_association, SystemError::no_association);
    std::error_code error;
    // Made absolute because find_file builds its answer on it.
    const auto start_folder = fs::absolute(folder.empty() ? "." : native_path(folder), error);
    if (!fs::is_directory(start_folder, error))
        return refuse(ShellResult::path_not_found, SystemError::path_not_found);

    const auto found = find_file(file, start_folder);
    // The search for a file comes first, so an existing file wins over a URL of the same text.
    if (found.empty()) {
        if (is_url(file))
            return open_on_desktop(std::string(file), start_folder);
        // Only a name without separators is left to the search along $PATH, and only when running
        // is allowed. Anything else is reported as not found.
        const bool is_bare_name = !file.empty() && file.find_first_of("/\\") == file.npos;
        return result_of(may_run && is_bare_name ? spawn(command_line(std::string(file), parameters), start_folder)
                                                 : ENOENT);
    }
    // Some file systems mark every file as executable; one that turns out to be no program is a document.
    const int outcome =
        may_run && is_executable_file(found) ? spawn(command_line(found, parameters), start_folder) : ENOEXEC;
    // ENOEXEC stands both for a file that was not tried and for one that the system refused to
    // run. On this way the parameters are dropped.
    return outcome == ENOEXEC ? open_on_desktop(found, start_folder) : result_of(outcome);
}

} // namespace platform
