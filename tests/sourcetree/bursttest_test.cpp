#include "tests/sourcetree/script_form_fixture.h"

namespace {

class BurstForm : public tests::ScriptFormTest {
protected:
    void SetUp() override { open(ui::open_form("bursttest")); }

    std::string result_of(std::string_view button, const std::string& text)
    {
        set_script(text);
        press(button);
        return host::execute("f.qvpageset1.Pageframe1.Page2.resultbox.value").text();
    }

    static std::string codes()
    {
        return host::execute("f.errorsbox.value").text() + '|' + host::execute("f.statusbox.value").text();
    }
};

TEST_F(BurstForm, BurstListsThePiecesAndTheCodesOfTheSecond)
{
    const struct {
        const char* script;
        const char* result;
        const char* codes;
    } cases[] = {
        {"  ", "Sorry....Empty", "|"},
        {"one line", "dim[1]-\"L\"\r\r\r\r\r", "         4|         1"},
        {"a\r\nb\xe9\r\n", "dim[1]-\"a\"\rdim[2]-\"b\xe9\"\rdim[3]-\"L\"\r\r\r98 233 \r\r", "         4|         3"},
        {"a\r\nb", "dim[1]-\"a\"\rdim[2]-\"b\"\r\r\r98 \r\r", "         4|         2"},
        {"", "Sorry....Empty", "         4|         2"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(result_of("burstbutton", each.script), each.result);
        EXPECT_EQ(codes(), each.codes) << each.script;
    }
    EXPECT_EQ(result_of("clearbutton", "kept"), "");
    EXPECT_EQ(script(), "kept");
}

TEST_F(BurstForm, ParseOnCharShowsBothPartsAndATimeWithoutASign)
{
    EXPECT_THAT(result_of("parsebutton", "a=b=c"),
                testing::MatchesRegex("Running Timing Test On BS_ParseOnChar\\(\\)\r\rParsing The String\r\ra=b=c\r\r"
                                      "10,000 times took [0-9]+ Seconds and resulted in the expressions:\r\r"
                                      "Left Part : a\rRight Part: b=c\r"));
    EXPECT_THAT(result_of("parsebutton", "=b"), testing::EndsWith("Left Part : \rRight Part: b\r"));
    EXPECT_EQ(result_of("parsebutton", "ab"),
              "The expression to parse must contain at least one \"= sign (an equals sign) to be valid for parsing.");
    EXPECT_EQ(codes(), "|");
}

} // namespace
