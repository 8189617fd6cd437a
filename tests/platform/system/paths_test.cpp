/*
 * Checks the mapping between the program's paths, with drive C: and backslashes, and native ones.
 * Lookups ignore case, so these tests need real files in a scratch folder, while the "/no-such"
 * paths check the pure rewriting.
 */
#include "platform/system/paths.h"

#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::literals;

TEST(Paths, EveryShapeMapsToTheNativePath)
{
    // "C:" alone is the root, but "C:no-such" is relative to the current folder. The s suffix
    // keeps the zero byte in the last path, which would otherwise be read as "/tmp".
    const std::pair<std::string, std::string> cases[] = {
        {R"(C:\no-such\a.txt)", "/no-such/a.txt"},
        {R"(c:/no-such\a.txt)", "/no-such/a.txt"},
        {R"(\no-such\)", "/no-such/"},
        {"/no-such/a.txt", "/no-such/a.txt"},
        {R"(no-such\a.txt)", "no-such/a.txt"},
        {"C:no-such", "no-such"},
        {"C:", "/"},
        {"", ""},
        {R"(D:\tmp)", ""},
        {R"(\\tmp\share)", ""},
        {"/tmp\0/a"s, ""},
    };
    for (const auto& [path, native] : cases)
        EXPECT_EQ(native_path(path), native) << path;
}

TEST(Paths, ExistingNamesAreFoundInAnotherCase)
{
    const tests::ScratchFolder scratch;
    const auto table = scratch.write("Inis/Ärger.dbf", "");
    EXPECT_EQ(native_path(scratch.path("INIS\\äRGER.DBF")), table);
    // The part that exists takes its real spelling, and the missing rest stays as typed.
    EXPECT_EQ(native_path(scratch.path("inis\\New\\FILE")), scratch.path("Inis/New/FILE"));

    // From here on "Inis" and "inis" both exist, and the folder typed exactly must be chosen
    // before case is ignored.
    const auto twin = scratch.write("inis/twin", "");
    EXPECT_EQ(native_path(scratch.path("inis/TWIN")), twin) << "an exact name wins";
}

TEST(Paths, ANativeNameSurvivesTheRoundTrip)
{
    EXPECT_EQ(program_path("/tmp/a b.txt"), R"(C:\tmp\a b.txt)");
    EXPECT_EQ(program_path("Inis/app.dbf"), R"(Inis\app.dbf)");
    // A backslash, a colon and a byte that is not UTF-8 would be ambiguous in a program path, yet
    // must come back unchanged.
    for (const auto* native : {"/", R"(/no-such/back\slash)", "/no-such/co:lon", "/no-such/\xE9"})
        EXPECT_EQ(native_path(program_path(native)), native);
}

TEST(Paths, TheCurrentFolderNeverEndsInABackslash)
{
    // The current folder belongs to the whole process, so it is put back for the tests that
    // follow.
    const auto before = std::filesystem::current_path();
    std::filesystem::current_path("/");
    EXPECT_EQ(current_folder(), "C:");
    std::filesystem::current_path("/usr");
    EXPECT_EQ(current_folder(), R"(C:\usr)");
    std::filesystem::current_path(before);
    EXPECT_TRUE(running_program().ends_with(R"(\platform_system_tests)"));
}

} // namespace
} // namespace platform
