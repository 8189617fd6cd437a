// The first page, which the three script forms share.

#include "tests/sourcetree/script_form_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

using testing::ElementsAre;

struct Variant {
    const char* name;
    std::function<std::shared_ptr<host::Object>()> make;
    bool has_status_box;
};

class ScriptPage : public tests::ScriptFormTest, public testing::WithParamInterface<Variant> {
protected:
    void SetUp() override { open(GetParam().make()); }

    void press_and_choose(std::string_view button, const std::string& file)
    {
        user.files.push_back(file);
        press(button);
    }

    static std::string reported()
    {
        return GetParam().has_status_box ? host::execute("f.ceditbox2.value").text() : host::status_text();
    }
};

TEST_P(ScriptPage, ATypedScriptIsSavedClearedAndOpenedAgain)
{
    tests::type_text(*form_, "NEWPAGE\n PAGE=1 ");
    press_and_choose("savebutton", scratch.write("a.txt", "an older and much longer script"));
    EXPECT_EQ(scratch.read("a.txt"), "NEWPAGE\r\n PAGE=1 ");

    press("newbutton");
    EXPECT_EQ(script(), "");
    press_and_choose("openbutton", scratch.path("a.txt"));
    EXPECT_EQ(script(), "NEWPAGE\r\n PAGE=1 ");

    ASSERT_EQ(user.file_requests.size(), 2);
    EXPECT_EQ(user.file_requests[0].title, "Save Script file");
    EXPECT_EQ(user.file_requests[1].title, "Open Script files");
    EXPECT_EQ(user.file_requests[1].types, "Text Files:TXT");
}

TEST_P(ScriptPage, AnyBytesSurviveOpenAndSave)
{
    const std::string bytes("a\0b\xff\xfe\r\nc\rd", 10);
    press_and_choose("openbutton", scratch.write("odd.txt", bytes));
    press_and_choose("savebutton", scratch.path("copy.txt"));
    EXPECT_EQ(scratch.read("copy.txt"), bytes);
}

TEST_P(ScriptPage, ACancelledOrFailedOpenKeepsTheScript)
{
    set_script("mine");
    const std::pair<std::string, std::string> cases[] = {
        {scratch.path("missing.txt"), "Error Opening File"},
        {"", "CANCELLED"},
        {scratch.root(), "Error Opening File"},
    };
    for (const auto& [file, reason] : cases) {
        press_and_choose("openbutton", file);
        EXPECT_EQ(script(), "mine");
        EXPECT_EQ(reported(), reason) << file;
    }
}

TEST_P(ScriptPage, SaveReportsAProblemExactlyWhenTheWriteFails)
{
    const std::string file = scratch.write("a.txt", "old");
    set_script(std::string(5000, 'x'));
    {
        const tests::FileSizeLimit full_disk(100);
        press_and_choose("savebutton", file);
    }
    EXPECT_THAT(take_boxes(), ElementsAre("Problem writing to file"));
    press_and_choose("savebutton", "");
    EXPECT_EQ(scratch.read("a.txt"), "old");

    press("newbutton");
    press_and_choose("savebutton", file);
    EXPECT_EQ(scratch.read("a.txt"), "");
    EXPECT_THAT(take_boxes(), ElementsAre());
}

TEST_P(ScriptPage, NextAndPrevTurnThePage)
{
    press("nextbutton");
    EXPECT_EQ(form_->Pageframe1.activepage(), 2);
    press("prevbutton");
    EXPECT_EQ(form_->Pageframe1.activepage(), 1);
}

INSTANTIATE_TEST_SUITE_P(ScriptForms, ScriptPage,
                         testing::Values(Variant{"form", [] { return ui::open_form("scripttest"); }, true},
                                         Variant{"class", [] { return host::create_object("scripttest"); }, true},
                                         Variant{"burst", [] { return ui::open_form("bursttest"); }, false}),
                         [](const auto& test) { return test.param.name; });

} // namespace
