#include "tests/support/gtest/host_test.h"

#include <fmt/core.h>

namespace {

using ConsoleProgram = tests::HostTest;

TEST_F(ConsoleProgram, PrintsOneLineOfJsonAStatement)
{
    const std::pair<std::string, std::string> session[] = {
        {"a = dim(3)", "true"},
        {"s = 0", "true"},
        {"i = array(10)", "true"},
        {R"(BS_BurstStrings(text('a\r\n\u00e9"'), 13, &i, &a, &s))", "2"},
        {"a", R"(["a","\u00e9\"",false])"},
        {"dim(2, 1)", "[[false],[false]]"},
        {R"(array(1.5, 4278190080, null, date("12/31/2008")))", R"([1.5,4278190080,null,{"date":"12/31/2008"}])"},
        {R"(new("Label"))", R"({"object":"label"})"},
        {R"(new("nothing"))", R"({"error":1733})"},
        {R"(text('\u0100'))", R"({"error":11})"},
        {"functions()[1]", R"("APP_FullnameSet:C")"},
        {"answer('/tmp/chosen.txt')", "true"},
        {"VARNEX_GetOpenFileDialog('', '', '', 0)", R"("C:\\tmp\\chosen.txt")"},
        {"VARNEX_GetOpenFileDialog('', '', '', 0)", R"("")"},
        {R"(burst = open_form("bursttest"))", "true"},
        {"graphics = GDIPLUS_Graphics_CreateFromHWNDICM(burst.hwnd)", "true"},
        {"GDIPLUS_GraphicsLastErrorCode_Get()", "0"},
        {"formdirty", "false"},
        {"doevents", "true"},
    };
    std::string input;
    std::string expected;
    for (const auto& [statement, printed] : session) {
        input += statement + '\n';
        expected += printed + '\n';
    }
    const auto command =
        fmt::format("'{}' <'{}' >'{}'", PENWICK_CONSOLE, scratch.write("in", input), scratch.path("out"));
    EXPECT_EQ(std::system(command.c_str()), 0);
    EXPECT_EQ(scratch.read("out"), expected);
}

} // namespace
