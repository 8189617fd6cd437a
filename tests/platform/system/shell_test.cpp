#include "platform/system/shell.h"

#include "platform/system/paths.h"
#include "tests/support/environment.h"
#include "tests/support/scratch_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

namespace platform {
namespace {

namespace fs = std::filesystem;

struct Shell : testing::Test {
    // Reading a pipe waits for its writer, so report_of needs no other way to wait for the started
    // program.
    Shell() { mkfifo(scratch.path("report").c_str(), 0600); }

    /// A program that reports its name, its arguments and its folder.
    void install(const std::string& name)
    {
        const auto script =
            "#!/bin/sh\nprintf '[%s]' \"${0##*/}\" \"$@\" \"$PWD\" > '" + scratch.path("report") + "'\n";
        fs::permissions(scratch.write(name, script), fs::perms::owner_all);
    }

    /// Runs in the scratch folder, which the report shows as "~".
    std::string report_of(const char* operation, const std::string& file, const std::string& parameters = "")
    {
        // Returns before touching the pipe, because with no program started nobody would ever
        // write to it.
        if (shell_execute(operation, file, parameters, program_path(scratch.root().native())) != ShellResult::started)
            return "not started";
        auto report = scratch.read("report");
        // The loop ends because "~" does not contain the folder's path.
        for (std::size_t at; (at = report.find(scratch.root().native())) != report.npos;)
            report.replace(at, scratch.root().native().size(), "~");
        return report;
    }

    tests::ScratchFolder scratch;
    // An xdg-open installed on the machine is out of reach this way.
    tests::ScopedVariable search_path{"PATH", scratch.path("bin")};
};

TEST_F(Shell, ParametersAreAnArgumentListThatNoShellSees)
{
    install("tool");
    // Single quotes do not group, so 'x y' arrives as two arguments with their quotes still on.
    EXPECT_EQ(report_of("open", "TOOL", "a;b  $(id) `id` >out * 'x y'"),
              "[tool][a;b][$(id)][`id`][>out][*]['x][y'][~]");
    // Quoted and bare text that touch form one argument, and "" is an argument too. A backslash
    // escapes a quote, two before a closing quote become one, and elsewhere it stays. A quote left
    // open runs to the end.
    EXPECT_EQ(report_of("", "tool", R"("a b"c "" \"q\" "end\\" a\b "open)"),
              R"([tool][a bc][]["q"][end\][a\b][open][~])");
    // A parameter in the form of a program path reaches the program as a native path.
    EXPECT_EQ(report_of("", program_path(scratch.path("tool")), R"(C:\no-such\a.txt)"), "[tool][/no-such/a.txt][~]");
}

TEST_F(Shell, AProgramIsAlsoFoundAlongThePath)
{
    install("bin/tool");
    EXPECT_EQ(report_of("Open", "tool", "1"), "[tool][1][~]");
}

TEST_F(Shell, EverythingElseGoesToTheDesktop)
{
    install("bin/xdg-open");
    install("tool");
    scratch.write("--notes.txt", "text");
    // Permission to execute does not make a text file a program, so it still goes to the desktop.
    fs::permissions(scratch.write("marked.txt", "text"), fs::perms::owner_all);
    // The file is passed by its full path, so its leading dashes cannot be taken for an option.
    EXPECT_EQ(report_of("open", "--notes.txt"), "[xdg-open][~/--notes.txt][~]");
    EXPECT_EQ(report_of("open", "marked.txt"), "[xdg-open][~/marked.txt][~]");
    // Only opening runs a program; "edit" passes the same file to the desktop.
    EXPECT_EQ(report_of("edit", "tool"), "[xdg-open][~/tool][~]");
    EXPECT_EQ(report_of("explore", "bin"), "[xdg-open][~/bin][~]");
    EXPECT_EQ(report_of("", "https://example.org/?a=b"), "[xdg-open][https://example.org/?a=b][~]");
}

TEST_F(Shell, FailuresAreToldApart)
{
    const auto document = scratch.write("notes.txt", "text");
    EXPECT_EQ(shell_execute("open", "missing", "", ""), ShellResult::file_not_found);
    EXPECT_EQ(shell_execute("open", "", "", ""), ShellResult::file_not_found);
    // The document exists, so the reason has to come from the folder to run in.
    EXPECT_EQ(shell_execute("open", document, "", "D:\\"), ShellResult::path_not_found);
    EXPECT_EQ(shell_execute("print", document, "", ""), ShellResult::no_association);
    // This test installs nothing, so the search for xdg-open comes up empty.
    EXPECT_EQ(shell_execute("open", document, "", ""), ShellResult::no_association) << "there is no xdg-open";
}

} // namespace
} // namespace platform
