/*
 * Answers questions about files and reads, replaces or deletes them whole, by paths in the
 * program's form. file_info, read_file and delete_file convert the path once, then give the same
 * native path to the system call and, if that fails, to fail_on, which reads errno and so must run
 * before anything else can change it. The two existence tests answer false without recording a
 * reason. Reading goes through a descriptor that is checked before its contents are taken.
 */
#include "platform/system/files.h"

#include "platform/system/descriptor.h"
#include "platform/system/file_replacement.h"
#include "platform/system/last_error.h"
#include "platform/system/paths.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <new>

namespace platform {
namespace {

/// Records errno, telling a missing file from a missing folder or an impossible name.
bool fail_on(const std::string& native)
{
    if (errno != ENOENT)
        return fail_with(errno);
    // native_path answers with an empty path for one that can name no file, and system calls on it
    // fail with ENOENT, so such a name gets its own error here.
    if (native.empty())
        return fail(SystemError::invalid_name);
    // For /tmp/a/b.txt this tests /tmp/a: present means file_not_found, absent means
    // path_not_found. A name without a slash has an empty parent, the current folder, which counts
    // as found.
    const auto folder = std::filesystem::path(native).parent_path();
    const bool folder_found = folder.empty() || access(folder.c_str(), F_OK) == 0;
    return fail(folder_found ? SystemError::file_not_found : SystemError::path_not_found);
}

bool examine(const std::string& native, int flags, struct statx& status)
{
    return statx(AT_FDCWD, native.c_str(), flags, STATX_BASIC_STATS | STATX_BTIME, &status) == 0;
}

FileKind kind_of(mode_t mode)
{
    return S_ISREG(mode) ? FileKind::file : S_ISDIR(mode) ? FileKind::folder : FileKind::special;
}

FileTime time_of(const statx_timestamp& time)
{
    return from_unix_time(time.tv_sec, time.tv_nsec);
}

bool is_kind(std::string_view path, FileKind kind)
{
    // stat follows links, so a link to a folder is a folder here.
    struct stat status;
    return stat(native_path(path).c_str(), &status) == 0 && kind_of(status.st_mode) == kind;
}

/// The size is a first guess only: the file may grow meanwhile, and those of /proc claim to be empty.
bool read_to_end(const Descriptor& file, std::size_t expected_size, std::string& contents)
try {
    // The spare byte lets the end be noticed without growing. A file of 10 bytes gets a buffer of
    // 11: the first read fills 10, the second asks for 1 and gets 0.
    contents.resize(expected_size + 1);
    for (std::size_t filled = 0;;) {
        const auto count = TEMP_FAILURE_RETRY(read(file.number(), contents.data() + filled, contents.size() - filled));
        if (count < 0)
            return fail_with(errno);
        if (count == 0) {
            contents.resize(filled);
            return true;
        }
        filled += count;
        // There must be room before the next read, because a read of zero bytes answers 0 and
        // would pass for the end of the file.
        if (filled == contents.size())
            contents.resize(2 * filled + BUFSIZ);
    }
} catch (const std::bad_alloc&) {
    return fail(SystemError::not_enough_memory);
}

bool read_ordinary_file(const std::string& native, std::string& contents)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor file(open(native.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat status;
    if (!file || fstat(file.number(), &status) != 0)
        return fail_on(native);
    // Opening a folder for reading succeeds, so it is turned away here. Asking the descriptor
    // rather than the path makes sure that the answer is about the file being read.
    if (!S_ISREG(status.st_mode))
        return fail(SystemError::access_denied);
    if (status.st_size > largest_whole_file)
        return fail(SystemError::file_too_large);
    return read_to_end(file, status.st_size, contents);
}

} // namespace

std::optional<FileInfo> file_info(std::string_view path)
{
    const auto native = native_path(path);
    struct statx status;
    if (!examine(native, AT_SYMLINK_NOFOLLOW, status)) {
        fail_on(native);
        return std::nullopt;
    }
    // The first look is at the link itself, the second at its target. If the target cannot be
    // examined, the link's own status stays, and its mode makes it special.
    const bool is_link = S_ISLNK(status.stx_mode);
    if (struct statx target; is_link && examine(native, 0, target))
        status = target;

    const auto kind = kind_of(status.stx_mode);
    // For root, access grants writing even where the mode has no write bit, so a file of mode 0444
    // is recognised by its mode.
    const bool nobody_may_write = (status.stx_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
    return FileInfo{
        .kind = kind,
        .is_link = is_link,
        .readable = access(native.c_str(), R_OK) == 0,
        .read_only = nobody_may_write || access(native.c_str(), W_OK) != 0,
        .size = kind == FileKind::file ? status.stx_size : 0,
        .created = time_of(status.stx_mask & STATX_BTIME ? status.stx_btime : status.stx_mtime),
        .accessed = time_of(status.stx_atime),
        .written = time_of(status.stx_mtime),
    };
}

bool folder_exists(std::string_view path)
{
    return is_kind(path, FileKind::folder);
}

bool file_exists(std::string_view path)
{
    return is_kind(path, FileKind::file);
}

std::optional<std::string> read_file(std::string_view path)
{
    std::string contents;
    if (!read_ordinary_file(native_path(path), contents))
        return std::nullopt;
    return contents;
}

bool replace_file(std::string_view path, std::string_view contents)
{
    FileReplacement file(path);
    // commit runs only after a complete write, so partial contents never replace the old file.
    return file.write(contents) && file.commit(FileReplacement::Durability::on_disk);
}

bool delete_file(std::string_view path)
{
    const auto native = native_path(path);
    // unlink removes a link, not its target. A folder fails with EISDIR, which is recorded as
    // access_denied.
    return unlink(native.c_str()) == 0 || fail_on(native);
}

} // namespace platform
