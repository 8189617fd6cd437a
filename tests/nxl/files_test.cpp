#include "nxl/constants/shell_folders.h"
#include "platform/system/desktop.h"
#include "platform/system/paths.h"
#include "tests/nxl/answers.h"
#include "tests/support/file_size_limit.h"

namespace tests {
namespace {

namespace fs = std::filesystem;
using namespace std::literals;
using host::call_function;
using host::Value;
using platform::program_path;

struct Files : HostTest {
    std::string folder = program_path(scratch.root().native());
};

TEST_F(Files, TemporaryNames)
{
    EXPECT_EQ(call_function("VARNEX_GetTempFilename", {folder, "GDIplus", 0x101AB}), folder + "\\GDI1AB.TMP");
    EXPECT_EQ(call_function("VARNEX_GetTempFilename", {folder + '\\', "", 1}), folder + "\\1.TMP");
    for (const int number : {0x10000, 0x20000, -0x10000})
        EXPECT_EQ(call_function("VARNEX_GetTempFilename", {folder, "GDI", number}), folder + "\\GDI0.TMP") << number;
    EXPECT_EQ(call_function("VARNEX_GetTempFilename", {std::string(246, 'x'), "GDI", 1}), "ERROR01");
    EXPECT_EQ(call_function("VARNEX_GetTempFilename", {folder, std::string(16, 'x'), 1}), "ERROR02");
    EXPECT_EQ(call_function("VARNEX_GetTempFilename", {std::string(245, 'x'), "GDI", 1}), "ERROR03");
    EXPECT_EQ(call_function("VARNEX_GetTempFilename", {folder, "GDI"}), "ERROR03");
    EXPECT_THAT(scratch.names(), testing::IsEmpty());

    const Value picked = call_function("VARNEX_GetTempFilename", {folder, "GDI", 0});
    ASSERT_THAT(scratch.names(), testing::ElementsAre(testing::MatchesRegex("GDI[0-9A-F]{1,4}\\.TMP")));
    EXPECT_EQ(picked, folder + '\\' + scratch.names().front());
}

TEST_F(Files, Folders)
{
    const ScopedVariable home("HOME", scratch.root().native());
    EXPECT_EQ(call_function("VARNEX_SpecialDirectoryGet", {CSIDL_PROFILE}), folder);
    EXPECT_EQ(call_function("VARNEX_SpecialDirectoryGet", {CSIDL_WINDOWS}), "ERROR01");
    EXPECT_EQ(call_function("VARNEX_SpecialDirectoryGet", {CSIDL_PRINTERS}), "ERROR02");

    const auto own = "penwick-" + std::to_string(geteuid());
    const ScopedVariable temporary("TMPDIR", scratch.root().native());
    EXPECT_EQ(call_function("VARNEX_GetTempFolder"), folder + '\\' + own + '\\');
    fs::remove(scratch.path(own));
    scratch.write(own, "");
    EXPECT_EQ(call_function("VARNEX_GetTempFolder"), "ERROR");
}

TEST_F(Files, PathsAreSplitIntoFourParts)
{
    const std::string cases[][5] = {
        {R"(C:\dir\sub\name.tar.gz)", "C:", R"(\dir\sub\)", "name.tar", ".gz"},
        {"file.txt", "", "", "file", ".txt"},
        {R"(C:\a.b/file)", "C:", R"(\a.b/)", "file", ""},
        {"d:.profile", "d:", "", "", ".profile"},
        {std::string(300, 'n') + ".x", "", "", std::string(255, 'n'), ".x"},
        {std::string(773, 'n') + ".x", "", "", "", ""},
    };
    for (const auto& row : cases) {
        for (int part = 0; part <= 5; ++part)
            EXPECT_EQ(call_function("VARNEX_filenamesplit", {row[0], part}), part % 5 ? row[part] : "")
                << row[0] << ' ' << part;
    }
}

TEST_F(Files, AFailedWriteLeavesTheOldFile)
{
    const auto path = folder + "\\file";
    EXPECT_EQ(call_function("VARNEX_StringToFile", {path, "a\0b"s}), 1);
    EXPECT_EQ(call_function("VARNEX_StringToFile", {path}), 0);
    EXPECT_EQ(call_function("VARNEX_StringToFile", {std::string(260, '/') + scratch.path("file"), "cut"}), 0);
    EXPECT_EQ(call_function("VARNEX_StringToFile", {folder + "\\missing\\file", "x"}), 0);
    EXPECT_EQ(call_function("WIN32_getlasterror"), 3);
    const Value on_a_full_disk = [&] {
        const FileSizeLimit limit(4);
        return call_function("VARNEX_StringToFile", {path, "more than fits"});
    }();
    EXPECT_EQ(on_a_full_disk, 0);
    EXPECT_EQ(scratch.read("file"), "a\0b"s);
    EXPECT_THAT(scratch.names(), testing::ElementsAre("file"));
}

TEST_F(Files, ASizeThatNoIntegerHoldsIsRefused)
{
    const auto file = scratch.write("sparse", "");
    fs::resize_file(file, INT32_MAX);
    EXPECT_EQ(call_function("VARNEX_FileInfoInit", {file}), true);
    EXPECT_EQ(call_function("VARNEX_FileInfoSize"), INT32_MAX);
    fs::resize_file(file, 1u << 31);
    EXPECT_EQ(call_function("VARNEX_FileInfoInit", {file}), false);
    EXPECT_EQ(call_function("VARNEX_FileInfoSize"), -1);
    EXPECT_EQ(call_function("VARNEX_FileInfoInit", {folder}), true);
    EXPECT_EQ(call_function("VARNEX_FileInfoInit", {scratch.path("missing")}), false);
}

TEST_F(Files, TheDialogSpeaksNativePathsAndTheCallerProgramPaths)
{
    platform::OpenFileRequest seen{};
    std::vector<std::string> chosen;
    platform::set_desktop({[] { return 7; }, [&](const auto& request) { return seen = request, chosen; }});
    const host::Args arguments{"Pictures\0*.bmp; *.png\0All\0*.*\0"s, "Pick", folder, 0x1200};

    EXPECT_EQ(call_function("VARNEX_GetOpenFileDialog", arguments), "");
    EXPECT_EQ(seen.filters, (std::vector<platform::FileFilter>{{"Pictures", {"*.bmp", "*.png"}}, {"All", {"*"}}}));
    EXPECT_EQ(std::tie(seen.owner, seen.title, seen.folder, seen.must_exist, seen.several),
              std::tuple(7, "Pick", scratch.root().native(), true, true));
    chosen = {"/pictures/a.bmp"};
    EXPECT_EQ(call_function("VARNEX_GetOpenFileDialog", arguments), R"(C:\pictures\a.bmp)");
    chosen.emplace_back("/pictures/b.bmp");
    EXPECT_EQ(call_function("VARNEX_GetOpenFileDialog", arguments), R"(C:\pictures)");
    EXPECT_EQ(call_function("VARNEX_GetOpenFileDialog", {"", std::string(256, 't'), "", 0}), "");

    platform::set_desktop({});
    EXPECT_EQ(call_function("VARNEX_GetOpenFileDialog", arguments), "");
}

TEST_F(Files, TheShellStartsAProgramButNotWithCutParameters)
{
    EXPECT_EQ(call_function("VARNEX_shellexecute", {"open", "true", "", folder, 1}), 33);
    EXPECT_EQ(call_function("VARNEX_shellexecute", {"open", "true", std::string(256, 'p'), folder, 1}), 2);
    EXPECT_EQ(call_function("VARNEX_shellexecute", {"open", "true", "", folder + "\\missing", 1}), 3);
}

TEST_F(Files, ParametersOfTheWrongCountOrKindGiveTheFailureResult)
{
    const std::pair<const char*, Value> failures[] = {
        {"FILETIME_FileTimesAndDates", 0},
        {"VARNEX_FileInfoInit", false},
        {"VARNEX_GetOpenFileDialog", ""},
        {"VARNEX_GetTempFilename", "ERROR03"},
        {"VARNEX_GetURL", ""},
        {"VARNEX_IsURL", "*ERROR01"},
        {"VARNEX_shellexecute", 2},
        {"VARNEX_SpecialDirectoryGet", "ERROR01"},
        {"VARNEX_StringToFile", 0},
    };
    for (const auto& [function, failure] : failures) {
        EXPECT_EQ(call_function(function), failure) << function;
        EXPECT_EQ(call_function(function, {true, 1e300, host::null, host::Date(), -1, 7}), failure) << function;
    }
}

} // namespace
} // namespace tests
