/*
 * Checks reading, replacing and deleting files by names whose case does not matter, and the error
 * each refusal leaves in last_error. Replacement is tested both through replace_file and step by
 * step through FileReplacement, where writes stay hidden until commit. Several tests end by
 * listing the scratch folder, so that a leftover temporary file would show.
 */
#include "platform/system/files.h"

#include "platform/system/file_replacement.h"
#include "platform/system/last_error.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/scratch_folder.h"

#include <gmock/gmock.h>
#include <sys/stat.h>

namespace platform {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using testing::ElementsAre;

struct Files : testing::Test {
    tests::ScratchFolder scratch;
};

TEST_F(Files, AreWrittenReadAndDeletedInAnyCase)
{
    ASSERT_TRUE(replace_file(scratch.path("Data"), "a\0b"s));
    EXPECT_EQ(read_file(scratch.path("DATA")), "a\0b"s);
    ASSERT_TRUE(replace_file(scratch.path("data"), ""));
    EXPECT_EQ(read_file(scratch.path("Data")), "");
    // Both writes went to one file, which keeps the spelling it was created with.
    EXPECT_THAT(scratch.names(), ElementsAre("Data"));
    EXPECT_TRUE(file_exists(scratch.path("data")));
    EXPECT_TRUE(delete_file(scratch.path("data")));
    EXPECT_FALSE(file_exists(scratch.path("Data")));
}

TEST_F(Files, OneThatClaimsToBeEmptyIsReadToItsEnd)
{
    // Files under /proc report a size of 0, so the reader has to go on until the end instead of
    // relying on the size.
    EXPECT_THAT(read_file("/proc/self/status").value_or(""), testing::HasSubstr("\nPid:"));
}

TEST_F(Files, WhatIsNoFileIsRefusedWithAReason)
{
    // A plain open of a pipe for reading waits for a writer, so without an early refusal this test
    // would hang.
    ASSERT_EQ(mkfifo(scratch.path("pipe").c_str(), 0600), 0);
    // The link points to itself and so can never be resolved.
    fs::create_symlink("loop", scratch.path("loop"));
    const std::pair<std::string, SystemError> cases[] = {
        {scratch.root().native(), SystemError::access_denied},
        {scratch.path("missing/file"), SystemError::path_not_found},
        {scratch.path("pipe"), SystemError::access_denied},
        {"D:\\file", SystemError::invalid_name},
        {scratch.path(std::string(5000, 'x')), SystemError::name_too_long},
    };
    for (const auto& [path, reason] : cases) {
        SCOPED_TRACE(path.substr(0, 80));
        EXPECT_FALSE(file_exists(path));
        EXPECT_FALSE(read_file(path));
        EXPECT_EQ(last_error(), reason);
        // Clears the reason left by read_file, so that the next check sees what replace_file
        // itself reports.
        fail(SystemError::none);
        EXPECT_FALSE(replace_file(path, "x"));
        EXPECT_EQ(last_error(), reason);
    }
    EXPECT_FALSE(replace_file(scratch.path("loop"), "x"));
    EXPECT_FALSE(read_file(scratch.path("missing")));
    EXPECT_EQ(last_error(), SystemError::file_not_found);
    EXPECT_THAT(scratch.names(), ElementsAre("loop", "pipe"));
}

TEST_F(Files, ReplacingKeepsTheModeAndEveryLink)
{
    const auto file = scratch.write("file", "old contents");
    fs::permissions(file, fs::perms(0640));
    fs::create_symlink("file", scratch.path("soft"));
    // Renaming a new file over "soft" would turn the link into a file. The contents have to reach
    // the target, which also keeps its mode 0640.
    ASSERT_TRUE(replace_file(scratch.path("soft"), "through the link"));
    EXPECT_TRUE(fs::is_symlink(scratch.path("soft")));
    EXPECT_EQ(scratch.read("file"), "through the link");
    EXPECT_EQ(fs::status(file).permissions(), fs::perms(0640));

    // With a second hard link a rename would leave "hard" with the old contents. The new text is
    // shorter than the old, so a tail that was not cut off would show.
    fs::create_hard_link(file, scratch.path("hard"));
    ASSERT_TRUE(replace_file(file, "shorter"));
    EXPECT_EQ(scratch.read("hard"), "shorter");
    EXPECT_THAT(scratch.names(), ElementsAre("file", "hard", "soft"));
}

TEST_F(Files, AReadOnlyFileIsNotReplaced)
{
    const auto file = scratch.write("file", "old");
    // Renaming over a file needs write permission on its folder only, so the file's own mode has
    // to be honoured separately.
    fs::permissions(file, fs::perms(0444));
    EXPECT_FALSE(replace_file(file, "new"));
    EXPECT_EQ(scratch.read("file"), "old");
}

TEST_F(Files, AReplacementShowsNothingBeforeItsCommit)
{
    const auto file = scratch.write("file", "old");
    // This temporary object ends with the statement, without a commit, and must take its
    // unfinished file with it.
    FileReplacement(file).write("abandoned");
    EXPECT_THAT(scratch.names(), ElementsAre("file"));

    FileReplacement replacement(file);
    EXPECT_TRUE(replacement.write("ne") && replacement.write("w"));
    EXPECT_EQ(scratch.read("file"), "old");
    EXPECT_TRUE(replacement.commit());
    EXPECT_EQ(scratch.read("file"), "new");
}

TEST_F(Files, AFailedWriteCannotBeCommitted)
{
    FileReplacement replacement(scratch.write("file", "old"));
    {
        // The limit of 4 bytes is lifted at the end of this scope. The refusals below therefore
        // come from the remembered failure and not from the limit, and last_error still gives the
        // first reason.
        const tests::FileSizeLimit limit(4);
        replacement.write("more than fits");
    }
    EXPECT_FALSE(replacement.write("more") || replacement.commit());
    EXPECT_EQ(last_error(), SystemError::file_too_large);
    EXPECT_EQ(scratch.read("file"), "old");
    EXPECT_THAT(scratch.names(), ElementsAre("file"));
}

} // namespace
} // namespace platform
