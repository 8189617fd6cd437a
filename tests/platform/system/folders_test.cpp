/*
 * Checks how the private temporary folder and the user's special folders are found from
 * environment variables, which each fixture points into a scratch folder. Answers are compared in
 * the program's own path form through program_path.
 */
#include "nxl/constants/shell_folders.h"
#include "platform/system/paths.h"
#include "platform/system/special_folders.h"
#include "platform/system/temporary.h"
#include "tests/support/environment.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>
#include <unistd.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Members are initialised in this order, and both the variable and the expected path need the
// scratch folder first. The path carries the effective user's number, so users sharing a base get
// separate folders.
struct TemporaryFolder : testing::Test {
    tests::ScratchFolder scratch;
    tests::ScopedVariable base{"TMPDIR", scratch.root()};
    std::string own = scratch.path("penwick-" + std::to_string(geteuid()));
};

TEST_F(TemporaryFolder, IsMadeAndKeptPrivate)
{
    EXPECT_EQ(temporary_folder(), program_path(own) + '\\');
    EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);
    // Opens the folder to everybody, so that the next call has to narrow it again and not merely
    // find it.
    fs::permissions(own, fs::perms::all);
    EXPECT_TRUE(temporary_folder());
    EXPECT_EQ(fs::status(own).permissions(), fs::perms::owner_all);
}

TEST_F(TemporaryFolder, IsRefusedWhenItIsALinkOrSomebodyElses)
{
    // The link leads to a folder the user does own, so only its being a link can be the reason for
    // the refusal.
    fs::create_directory_symlink(scratch.root().native(), own);
    EXPECT_FALSE(temporary_folder());

    fs::remove(own);
    fs::create_directory(own);
    // Where chown fails the folder still belongs to the user, and then the call has to succeed.
    const bool given_away = chown(own.c_str(), geteuid() + 1, getegid()) == 0; // Only root can.
    EXPECT_EQ(temporary_folder().has_value(), !given_away);
}

struct SpecialFolders : testing::Test {
    tests::ScratchFolder scratch;
    tests::ScopedVariable home{"HOME", scratch.root()};
    // With this variable unset, the configuration folder falls back to .config below HOME.
    tests::ScopedVariable config{"XDG_CONFIG_HOME", std::nullopt};
    tests::ScopedVariable data{"XDG_DATA_HOME", scratch.path("data/")};
};

TEST_F(SpecialFolders, FollowTheUsersChoices)
{
    // The commented line must be skipped though /usr exists. "Music" exists as well, so the answer
    // shows that the user's entry wins over the default name.
    scratch.write(".config/user-dirs.dirs", "# XDG_MUSIC_DIR=\"/usr\"\nXDG_MUSIC_DIR=\"$HOME/Meine Musik\"\n");
    for (const auto* name : {"Meine Musik", "Music", "Documents", "data"})
        fs::create_directory(scratch.path(name));
    EXPECT_EQ(special_folder(CSIDL_MYMUSIC), program_path(scratch.path("Meine Musik")));
    EXPECT_EQ(special_folder(CSIDL_PERSONAL), program_path(scratch.path("Documents")));
    EXPECT_EQ(special_folder(CSIDL_APPDATA), program_path(scratch.path(".config")));
    // The variable ends in a slash, which the answer must not carry over.
    EXPECT_EQ(special_folder(CSIDL_LOCAL_APPDATA), program_path(scratch.path("data")));
}

TEST_F(SpecialFolders, AMissingOneIsMadeOnlyOnRequest)
{
    EXPECT_FALSE(special_folder(CSIDL_STARTUP));
    // Without a Documents folder the home folder itself is the answer, and asking creates nothing.
    EXPECT_EQ(special_folder(CSIDL_PERSONAL), program_path(scratch.root().native()));
    EXPECT_THAT(scratch.names(), testing::IsEmpty());
    EXPECT_EQ(special_folder(CSIDL_STARTUP | CSIDL_FLAG_CREATE), program_path(scratch.path(".config/autostart")));
}

} // namespace
} // namespace platform
