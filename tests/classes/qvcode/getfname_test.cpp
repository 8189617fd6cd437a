#include "classes/qvcode/getfname.h"

#include "tests/support/gtest/host_test.h"

namespace {

struct FileDialog : tests::HostTest {
    std::shared_ptr<classes::getfname> dialog = host::create<classes::getfname>();

    FileDialog()
    {
        dialog->set("caption", "Open Script");
        dialog->set("initialdirectory", "C:\\home\\");
    }
};

TEST_F(FileDialog, RefusesBadSettingsAndShowsNothingUntilItIsReady)
{
    dialog->set("caption", "");
    EXPECT_EQ(dialog->lasterrorcode, 2);
    EXPECT_EQ(dialog->caption(), "Open Script");
    dialog->call("extension_add", {"txt"});
    EXPECT_EQ(dialog->lasterrorcode, 1);
    dialog->set("allowdirectorychanges", 1);
    EXPECT_EQ(dialog->lasterrorcode, 2);

    dialog->extension_add("txt", "Text Files");
    dialog->extensions_clear();
    dialog->call("getfname");
    EXPECT_EQ(dialog->lasterrorcode, 3);
    EXPECT_TRUE(user.file_requests.empty());
}

TEST_F(FileDialog, OffersItsTypesAndTellsTheAnswer)
{
    dialog->extension_add("txt", "Text Files");
    dialog->extension_add("bmp", "Pictures");
    user.files = {" bare.txt ", "", "C:\\tmp\\a.txt"};
    for (const std::string_view expected : {"C:\\home\\bare.txt", "", "C:\\tmp\\a.txt"}) {
        dialog->ask();
        EXPECT_EQ(dialog->filename, expected);
        EXPECT_EQ(dialog->cancelled, expected.empty());
    }
    EXPECT_EQ(user.file_requests.at(0).types, "Text Files:TXT;Pictures:BMP");
    EXPECT_EQ(user.file_requests.at(0).title, "Open Script");
}

} // namespace
