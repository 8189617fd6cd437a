// Writes a file piece by piece without ever showing half of it: the bytes go into a draft beside the file, which takes
// the file's place on commit. Without a commit the old file stays, or none. A failure's reason is in last_error().
#pragma once

#include "platform/system/descriptor.h"

#include <string>
#include <string_view>

namespace platform {

class FileReplacement {
public:
    /// Whether commit waits for the disk. That takes milliseconds, and is worth it for what cannot be made again.
    enum class Durability { cached, on_disk };

    /// Refuses a path that names a folder, a device, a pipe or a read-only file. A link is followed and stays.
    explicit FileReplacement(std::string_view path);
    FileReplacement(const FileReplacement&) = delete;
    FileReplacement& operator=(const FileReplacement&) = delete;
    ~FileReplacement();

    /// False when the draft could not be made, after a failed write and after the commit.
    bool is_open() const { return static_cast<bool>(draft_); }

    /// Unbuffered. After a failure every later write and the commit fail too, so it is enough to check the commit.
    bool write(std::string_view bytes);

    /// The new file keeps the old one's mode, owner and links.
    bool commit(Durability durability = Durability::cached);

private:
    bool open_draft();
    bool name_draft();
    bool copy_draft_over_target(Durability durability);
    void discard();

    std::string target_;
    /// Empty until the commit, where the file system allows.
    std::string draft_name_;
    Descriptor draft_;
};

} // namespace platform
