#include "platform/system/file_replacement.h"

#include "platform/system/files.h"
#include "platform/system/last_error.h"
#include "platform/system/paths.h"

#include <fcntl.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>
#include <functional>

namespace platform {
namespace {

namespace fs = std::filesystem;

constexpr auto own_descriptors = "/proc/self/fd/";

/// The file that writing to a path reaches, whether it exists or not. Absolute, as the current folder may change.
std::string final_target(const std::string& native)
{
    constexpr int most_links = 40;
    std::error_code error;
    auto target = fs::absolute(native, error);
    for (int links = 0; links < most_links && fs::is_symlink(target, error); ++links)
        target = target.parent_path() / fs::read_symlink(target, error);
    return target;
}

/// Offers names beside the target until one is free. Empty on any other failure, whose reason is left in errno.
std::string claim_draft_name(const std::string& target, const std::function<bool(const char*)>& claim)
{
    static std::atomic<unsigned> drafts;
    for (;;) {
        const auto name =
            fs::path(target).replace_filename(".penwick-" + std::to_string(getpid()) + '-' + std::to_string(++drafts));
        if (claim(name.c_str()))
            return name;
        if (errno != EEXIST)
            return {};
    }
}

/// A file without a name goes with the process, however that ends. Not every file system can make one, and only
/// through /proc can it be given a name.
Descriptor open_nameless_file(const fs::path& folder, mode_t mode)
{
    if (access(own_descriptors, F_OK) != 0)
        return Descriptor();
    return Descriptor(open(folder.c_str(), O_RDWR | O_TMPFILE | O_CLOEXEC, mode));
}

void inherit_rights(const Descriptor& file, const struct stat& old)
{
    // Only root may give a file away, and some file systems keep neither owner nor mode: no reason to give up.
    if (fchown(file.number(), old.st_uid, old.st_gid) != 0)
        std::ignore = fchown(file.number(), static_cast<uid_t>(-1), old.st_gid);
    fchmod(file.number(), old.st_mode & ALLPERMS);
}

bool has_other_names(const std::string& native)
{
    struct stat status;
    return stat(native.c_str(), &status) == 0 && S_ISREG(status.st_mode) && status.st_nlink > 1;
}

bool flush(const Descriptor& file, FileReplacement::Durability durability)
{
    return durability == FileReplacement::Durability::cached || fsync(file.number()) == 0 || fail_with(errno);
}

} // namespace

FileReplacement::FileReplacement(std::string_view path)
{
    const auto native = native_path(path);
    if (native.empty()) {
        fail(SystemError::invalid_name);
        return;
    }
    target_ = final_target(native);
    open_draft();
}

FileReplacement::~FileReplacement()
{
    discard();
}

bool FileReplacement::write(std::string_view bytes)
{
    if (is_open() && !draft_.write(bytes))
        discard();
    return is_open();
}

bool FileReplacement::commit(Durability durability)
{
    if (!is_open())
        return false;
    bool replaced = false;
    if (has_other_names(target_)) {
        // Should the copying be cut short, the whole draft is still there.
        replaced = name_draft() && copy_draft_over_target(durability);
    } else if (flush(draft_, durability) && name_draft() && draft_.close()) {
        replaced = rename(draft_name_.c_str(), target_.c_str()) == 0 || fail_with(errno);
        if (replaced)
            draft_name_.clear();
    }
    discard();
    return replaced;
}

bool FileReplacement::open_draft()
{
    struct stat old;
    const bool replacing = lstat(target_.c_str(), &old) == 0;
    if (!replacing && errno != ENOENT)
        return fail_with(errno);
    if (replacing) {
        const auto info = file_info(program_path(target_));
        if (!info || info->kind != FileKind::file || info->read_only)
            return fail(SystemError::access_denied);
    }

    const mode_t mode = replacing ? 0600 : 0666;
    draft_ = open_nameless_file(fs::path(target_).parent_path(), mode);
    if (!draft_) {
        draft_name_ = claim_draft_name(target_, [&](const char* name) {
            draft_ = Descriptor(open(name, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode));
            return is_open();
        });
    }
    if (!draft_)
        return errno == ENOENT ? fail(SystemError::path_not_found) : fail_with(errno);
    if (replacing)
        inherit_rights(draft_, old);
    return true;
}

bool FileReplacement::name_draft()
{
    if (draft_name_.empty()) {
        const std::string source = own_descriptors + std::to_string(draft_.number());
        draft_name_ = claim_draft_name(target_, [&](const char* name) {
            return linkat(AT_FDCWD, source.c_str(), AT_FDCWD, name, AT_SYMLINK_FOLLOW) == 0;
        });
    }
    return !draft_name_.empty() || fail_with(errno);
}

/// A rename would part the file from its hard links. Room is reserved first, so that a full disk spoils nothing.
bool FileReplacement::copy_draft_over_target(Durability durability)
{
    const off_t size = lseek(draft_.number(), 0, SEEK_END);
    Descriptor file(open(target_.c_str(), O_WRONLY | O_CLOEXEC));
    if (!file || (size > 0 && fallocate(file.number(), FALLOC_FL_KEEP_SIZE, 0, size) != 0 && errno != EOPNOTSUPP))
        return fail_with(errno);
    for (off_t copied = 0; copied < size;) {
        if (TEMP_FAILURE_RETRY(sendfile(file.number(), draft_.number(), &copied, size - copied)) <= 0)
            return fail_with(errno);
    }
    if (ftruncate(file.number(), size) != 0)
        return fail_with(errno);
    return flush(file, durability) && file.close();
}

void FileReplacement::discard()
{
    draft_ = Descriptor();
    if (!draft_name_.empty())
        unlink(draft_name_.c_str());
    draft_name_.clear();
}

} // namespace platform
