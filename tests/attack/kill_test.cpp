/*
 * Checks that a process killed in the midst of a save leaves the earlier files unchanged. Each
 * save runs in the child process of a death test, under a low file size limit whose signal is
 * turned into SIGKILL. The parent then compares a snapshot of the scratch folder with the one
 * taken before the first save.
 */
#include "app/configuration.h"
#include "classes/gdiplus/gdiimage_bmp.h"
#include "host/core/extensions.h"
#include "platform/system/descriptor.h"
#include "sourcetree/scripttest.h"
#include "tests/attack/two_page_script.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/gtest/host_test.h"

#include <fcntl.h>

#include <map>

namespace {

namespace fs = std::filesystem;

class KillDeathTest : public tests::HostTest {
protected:
    /// The process is killed once a few bytes have been written.
    static void kill_during(const std::function<void()>& save)
    {
        const tests::FileSizeLimit limit(70);
        // SIGKILL cannot be caught, so no destructor gets to tidy up after the partial write.
        std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); });
        save();
    }

    std::map<fs::path, std::string> files() const
    {
        // Where a draft must have a name, it stays behind.
        const bool has_nameless_files{platform::Descriptor(open(scratch.root().c_str(), O_RDWR | O_TMPFILE, 0600))};
        std::map<fs::path, std::string> contents;
        // Without nameless files, names that begin with a dot are left out, so an abandoned draft
        // does not count as a change.
        for (const auto& entry : fs::recursive_directory_iterator(scratch.root())) {
            if (entry.is_regular_file() && (has_nameless_files || !entry.path().filename().native().starts_with('.')))
                contents[entry] = scratch.read(entry.path().native());
        }
        return contents;
    }
};

TEST_F(KillDeathTest, EveryKindOfSaveLeavesTheFilesAsTheyWere)
{
    const std::string file = scratch.write("file", "old");
    const std::string table = scratch.path("table.dbf");
    ASSERT_TRUE(app::makeCFG(table));
    const auto image = host::create<classes::gdiimage_bmp>();
    image->create(20, 20);
    const auto form = host::create<forms::scripttest>();
    form->ceditbox1.value_assign(host::with_crlf(tests::two_page_script));
    form->script_view();
    user.files = {file};

    const std::pair<const char*, std::function<void()>> saves[] = {
        {"page", [&] { form->script_view(); }},
        {"script", [&] { form->script_save(); }},
        {"table", [&] { app::writeCFG(table, "key", "value"); }},
        {"text",
         [&] {
             host::call_function("VARNEX_StringToFile", {file, std::string(100, 'x')});
         }},
        {"image", [&] { image->saveasbitmap(file); }},
        {"new image", [&] { image->saveasbitmap(scratch.path("new")); }},
    };
    const auto before = files();
    // Makes sure that the setup wrote its files, as comparing empty snapshots would prove nothing.
    ASSERT_EQ(before.size(), 4);
    for (const auto& [kind, save] : saves) {
        // A save that never crosses the limit returns without being killed, and so fails here.
        EXPECT_EXIT(kill_during(save), testing::KilledBySignal(SIGKILL), "") << kind;
        EXPECT_TRUE(files() == before) << kind;
    }
}

} // namespace
