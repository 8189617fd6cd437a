#include "platform/system/temporary.h"

#include "platform/system/code_page.h"
#include "platform/system/descriptor.h"
#include "platform/system/files.h"
#include "platform/system/last_error.h"
#include "platform/system/paths.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>

namespace platform {
namespace {

constexpr std::uint32_t last_number = 0xFFFF;

std::filesystem::path shared_temporary_folder()
{
    const char* chosen = std::getenv("TMPDIR");
    std::error_code error;
    if (chosen && std::filesystem::is_directory(chosen, error))
        return std::filesystem::absolute(chosen, error);
    return "/tmp";
}

bool claim_private_folder(const std::string& native)
{
    struct stat status;
    if ((mkdir(native.c_str(), S_IRWXU) != 0 && errno != EEXIST) || lstat(native.c_str(), &status) != 0)
        return fail_with(errno);
    if (!S_ISDIR(status.st_mode) || status.st_uid != geteuid())
        return fail(SystemError::access_denied);
    return (status.st_mode & ACCESSPERMS) == S_IRWXU || chmod(native.c_str(), S_IRWXU) == 0 || fail_with(errno);
}

std::string numbered_name(std::string_view stem, std::uint32_t number)
{
    return fmt::format("{}{:X}.TMP", stem, number);
}

std::optional<std::string> create_unused(std::string_view stem)
{
    const std::uint32_t first = std::random_device()() % last_number;
    for (std::uint32_t tried = 0; tried < last_number; ++tried) {
        const auto name = numbered_name(stem, (first + tried) % last_number + 1);
        const auto native = native_path(name);
        if (Descriptor(open(native.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR)))
            return name;
        if (errno != EEXIST)
            break;
    }
    fail_with(errno);
    return std::nullopt;
}

} // namespace

std::optional<std::string> temporary_folder()
{
    const std::string native = shared_temporary_folder() / fmt::format("penwick-{}", geteuid());
    if (!claim_private_folder(native))
        return std::nullopt;
    return program_path(native) + '\\';
}

std::optional<std::string> temporary_file_name(std::string_view folder, std::string_view prefix, std::uint32_t number)
{
    std::string stem(folder);
    if (!stem.ends_with('\\') && !stem.ends_with('/'))
        stem += '\\';
    if (!folder_exists(stem)) {
        fail(SystemError::not_a_folder);
        return std::nullopt;
    }
    stem += to_narrow(to_wide(prefix).substr(0, 3));
    return number == 0 ? create_unused(stem) : numbered_name(stem, number & last_number);
}

} // namespace platform
