// The compiled help and the Markdown reference are committed, so they can fall behind their sources.

#include <chm_lib.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>

namespace {

using Files = std::map<std::string, std::string>; // contents by name

const std::filesystem::path project = PENWICK_SOURCE_FOLDER;
constexpr auto stale = " is out of date: run scripts/make-help";

std::string contents_of(const std::filesystem::path& path)
{
    // A file that cannot be opened reads as an empty string, so it shows up as a difference in the
    // comparison and not as an error of its own.
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

// Keyed by bare file name, as collect_file does for the compiled help, so that the two maps can be
// compared entry by entry.
Files help_sources()
{
    Files files;
    for (const auto& entry : std::filesystem::directory_iterator(project / "docs/help"))
        files[entry.path().filename()] = contents_of(entry);
    return files;
}

// Callback for chm_enumerate, run once for each entry; the untyped last argument is the map that
// compiled_help passes in.
int collect_file(chmFile* help, chmUnitInfo* unit, void* files)
{
    std::string contents(unit->length, '\0');
    chm_retrieve_object(help, unit, reinterpret_cast<unsigned char*>(contents.data()), 0, std::ssize(contents));
    const std::string name = std::filesystem::path(unit->path).filename();
    if (!name.starts_with('_')) // the compiler signs its work with a file of its own
        static_cast<Files*>(files)->emplace(name, contents);
    return CHM_ENUMERATOR_CONTINUE;
}

Files compiled_help()
{
    Files files;
    // If the help cannot be opened the map stays empty, and each source with any content is then
    // reported as stale.
    if (auto* help = chm_open((project / "assets/stage/penwick/penwick.chm").c_str())) {
        chm_enumerate(help, CHM_ENUMERATE_NORMAL | CHM_ENUMERATE_FILES, collect_file, &files);
        chm_close(help);
    }
    return files;
}

std::set<std::string> links_in(const std::string& page)
{
    // The 1 below picks the first capture group, so href="Welcome.html" yields Welcome.html.
    const std::regex link(R"re(href="([^"]*)")re");
    return {std::sregex_token_iterator(page.begin(), page.end(), link, 1), {}};
}

std::string output_of(const std::string& command)
{
    std::string output;
    if (auto* pipe = popen(command.c_str(), "r")) {
        // An int, since a char could not tell the byte 0xFF from EOF.
        for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;)
            output += static_cast<char>(byte);
        pclose(pipe);
    }
    return output;
}

TEST(Help, CompiledFileHoldsExactlyItsSources)
{
    auto compiled = compiled_help();
    for (const auto& [name, source] : help_sources()) {
        // For a source that the help lacks, the index adds an empty entry, which differs from the
        // source. The erase then removes it, so that only names without a source are left for the
        // second loop.
        EXPECT_TRUE(compiled[name] == source) << name << stale;
        compiled.erase(name);
    }
    for (const auto& [name, contents] : compiled)
        ADD_FAILURE() << name << " has no source, so penwick.chm" << stale;
}

TEST(Help, EveryPageIsLinkedFromWelcomeAndBackAndNoLinkIsBroken)
{
    const auto sources = help_sources();
    const auto topics = links_in(sources.at("Welcome.html"));
    for (const auto& [name, page] : sources) {
        const auto links = links_in(page);
        // A link must be exactly the name of a source, so one with a fragment, such as
        // Page.html#part, would count as broken.
        for (const auto& link : links)
            EXPECT_TRUE(sources.contains(link)) << name << " links to " << link;
        if (name.ends_with(".html") && name != "Welcome.html") {
            EXPECT_THAT(topics, testing::Contains(name));
            EXPECT_THAT(links, testing::Contains("Welcome.html")) << name;
        }
    }
}

TEST(Help, MarkdownReferenceSaysWhatItsHelpPageSays)
{
    const auto markdown = output_of("cd '" + project.string()
                                    + "' && sed -E -f scripts/help-to-markdown.sed docs/help/ReportScripts.html");
    EXPECT_EQ(contents_of(project / "docs/report-scripts.md"), markdown) << "report-scripts.md" << stale;
    // The comparison alone would pass if the committed file held the same leftover HTML.
    EXPECT_THAT(markdown, testing::Not(testing::ContainsRegex("</[a-z]|&[a-z]+;"))) << "HTML was left unconverted";
}

} // namespace
