#include "tests/fuzz/drivers/confinement.h"

#include "platform/system/descriptor.h"

#include <fcntl.h>
#include <linux/filter.h>
#include <linux/landlock.h>
#include <linux/seccomp.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <vector>

namespace fuzz {

namespace {

int checked(long result, const char* step)
{
    if (result < 0)
        throw std::system_error(errno, std::generic_category(), step);
    return static_cast<int>(result);
}

void allow_writing_only_below(const std::filesystem::path& folder)
{
    constexpr uint64_t first_version_rights = (LANDLOCK_ACCESS_FS_MAKE_SYM << 1) - 1;
    constexpr uint64_t changes = first_version_rights & ~(LANDLOCK_ACCESS_FS_READ_FILE | LANDLOCK_ACCESS_FS_READ_DIR);
    const landlock_ruleset_attr handled{.handled_access_fs = changes};
    const platform::Descriptor rules(
        checked(syscall(SYS_landlock_create_ruleset, &handled, sizeof handled, 0), "Landlock"));

    const platform::Descriptor place(checked(open(folder.c_str(), O_PATH), folder.c_str()));
    const landlock_path_beneath_attr rule{.allowed_access = changes, .parent_fd = place.number()};
    checked(syscall(SYS_landlock_add_rule, rules.number(), LANDLOCK_RULE_PATH_BENEATH, &rule, 0), "Landlock");
    checked(syscall(SYS_landlock_restrict_self, rules.number(), 0), "Landlock");
}

void refuse_calls(std::initializer_list<uint32_t> calls)
{
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const uint32_t call : calls) {
        filter.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, call, 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EACCES));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program{static_cast<unsigned short>(filter.size()), filter.data()};
    checked(prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program), "seccomp");
}

} // namespace

void confine_to(const std::filesystem::path& folder)
{
    checked(prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), "prctl");
    allow_writing_only_below(folder);
    refuse_calls({SYS_socket, SYS_execve, SYS_execveat});
}

} // namespace fuzz
