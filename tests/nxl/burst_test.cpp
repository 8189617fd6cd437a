#include "tests/nxl/altered_services.h"
#include "tests/nxl/answers.h"

namespace tests {
namespace {

using namespace std::literals;
using host::Array;
using host::ByReference;
using host::call_function;
using host::Value;

class Burst : public HostTest {
protected:
    Value burst(const std::string& text, int delimiter, Value ignored, Value result)
    {
        tokens = std::move(result);
        return call_function("BS_BurstStrings",
                             {text, delimiter, ByReference{ignored}, ByReference{tokens}, ByReference{status}});
    }

    void expect_failure(const Value& answer, int code, int point, int host_error = 0)
    {
        EXPECT_EQ(answer, -1);
        EXPECT_EQ(status, code);
        expect_answers({{"BS_ERROR_POINT_GET", {}, point}, {"BS_API_ERROR_CODE_GET", {}, host_error}});
    }

    const Array line_feed = Array::of({10});
    Value tokens;
    Value status = "not set";
};

TEST_F(Burst, CountsAByte)
{
    expect_answers({
        {"BS_Occurs", {"a\rb\r", 13.9}, 2},
        {"BS_Occurs", {"a=\0="s, "="}, 2},
        {"BS_Occurs", {"\xC8x\xC8", 200}, 2},
        {"BS_Occurs", {"abc", "x"}, 0},
        {"BS_Occurs", {"abc", "ab"}, -7},
        {"BS_Occurs", {"abc", 256}, -7},
        {"BS_Occurs", {"abc", -1}, -7},
        {"BS_Occurs", {"abc", 0x1p32 + 'a'}, -7},
        {"BS_Occurs", {"abc", true}, -7},
        {"BS_Occurs", {"", "a"}, -7},
    });
}

TEST_F(Burst, SplitsAtEveryDelimiterAndLeavesIgnoredBytesOut)
{
    const struct {
        std::string text;
        Array ignored;
        std::vector<Value> tokens;
    } cases[] = {
        {"A\r\nB\r\nC", line_feed, {"A", "B", "C"}},
        {"A\r\nB\r\n", line_feed, {"A", "B"}},
        {"\r\rx", line_feed, {"", "", "x"}},
        {"a\nb\n\rc\nd", line_feed, {"ab", "cd"}},
        {"a\0b\r\xFF"s, line_feed, {"a\0b"s, "\xFF"}},
        {"a\0b\r\xFFz"s, Array::of({"any text is NUL", -1}), {"ab", "z"}},
        {"a\rb", Array::of({13}), {"ab"}},
        {"\n\n", line_feed, {}},
    };
    for (auto [text, ignored, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(burst(text, 256 + 13, ignored, Array(4)), expected.size());
        expected.resize(4);
        EXPECT_EQ(tokens, Array::of(expected));
        EXPECT_EQ(status, 4);
    }
}

TEST_F(Burst, TakesUpTo65535Delimiters)
{
    const auto text = std::string(65535, ',') + "last";
    ASSERT_EQ(burst(text, ',', line_feed, Array(65536)), 65536);
    EXPECT_EQ((*tokens.array())[65536], "last");
    expect_failure(burst(',' + text, ',', line_feed, Array(65537)), 7, 5);
}

TEST_F(Burst, TellsWhereItFailedUntilTheNextFailure)
{
    expect_failure(burst("a", ',', line_feed, Array(2)), 7, 1);
    expect_failure(burst("a,b", ',', Array(17), Array(2)), 7, 2);
    expect_failure(burst("a,b", ',', Array(2, 2), Array(2)), 7, 2);
    expect_failure(burst("a,b", ',', 10, Array(2)), 7, 2);
    expect_failure(burst("a,b", ',', line_feed, "no array"), 7, 5);
    expect_failure(burst("a,b,c,", ',', line_feed, Array(2)), 7, 5);

    const int no_such_row = -static_cast<int>(host::ErrorCode::bad_subscript);
    expect_failure(burst("a,b,c", ',', line_feed, Array(2)), 8, 9, no_such_row);
    EXPECT_EQ(tokens, Array::of({"a", "b"}));

    EXPECT_EQ(burst("a,b", ',', Array(16), Array(2)), 2);
    expect_answers({{"BS_ERROR_POINT_GET", {}, 9}, {"BS_API_ERROR_CODE_GET", {}, no_such_row}});
}

TEST_F(Burst, ReportsAFailureOfTheHost)
{
    AlteredServices services;
    services.allocate = [](uint32_t) { return NxlHandle{0}; };
    expect_failure(burst("a,b", ',', line_feed, Array(2)), 8, 9, -182);

    services.load = [](const NxlLocator* source, NxlValue* value) {
        return source->subscript_count > 0 ? -43 : host::extension_services().load(source, value);
    };
    expect_failure(burst("a,b", ',', line_feed, Array(2)), 8, 3, -43);
}

TEST_F(Burst, SplitsInTwoAtTheFirstSeparator)
{
    const std::string cases[][3] = {
        {"key=a=b", "key", "a=b"}, {"=value", "", "value"}, {"key=", "key", ""}, {"key", "key", ""}, {"", "", ""},
        {"\0=\0"s, "\0"s, "\0"s},
    };
    for (const auto& [text, expected_left, expected_right] : cases) {
        for (const Value& separator : {Value("="), Value(256 + '=')}) {
            Value left, right;
            EXPECT_EQ(call_function("BS_ParseOnCharHst", {text, separator, ByReference{left}, ByReference{right}}), 4);
            EXPECT_EQ(left, expected_left);
            EXPECT_EQ(right, expected_right);
        }
    }
}

TEST_F(Burst, StoresTheRightPartEvenWhenTheLeftFails)
{
    Value part = "untouched";
    expect_answers({
        {"BS_ParseOnCharHst", {"a=b", "==", ByReference{part}, ByReference{part}}, 7},
        {"BS_ParseOnCharHst", {12, "=", ByReference{part}, ByReference{part}}, 7},
        {"BS_ERROR_POINT_GET", {}, 0},
    });
    EXPECT_EQ(part, "untouched");
    expect_answers({{"BS_ParseOnCharHst", {"a=b", "=", "value", ByReference{part}}, 8}, {"BS_ERROR_POINT_GET", {}, 1}});
    EXPECT_EQ(part, "b");
    expect_answers({{"BS_ParseOnCharHst", {"a=b", "=", ByReference{part}}, 8}, {"BS_ERROR_POINT_GET", {}, 2}});
}

using Script = HostTest;

TEST_F(Script, TurnsStyleWordsIntoOneStyle)
{
    const std::pair<const char*, int> cases[] = {
        {"Regular", 0},     {"BOLD", 1},           {"regular Italic", 2},
        {"italic,bold", 3}, {"bold underline", 4}, {"strikethrough underline", 8},
        {"xyz1", 0},        {"bol", -1},
    };
    for (const auto& [words, style] : cases)
        EXPECT_EQ(call_function("SCRIPT_RenderingStyleToConstant", {words}), style) << words;
}

TEST_F(Script, ResolvesEscapesUpToTheLineLimit)
{
    const auto parse = "SCRIPT_MultiLineBoxParseText";
    expect_answers({
        {parse, {"a/jb/jc", 1}, "a\nb\nc"},
        {parse, {"a/mb/mc", 1}, "a\r"},
        {parse, {"a/mb/mc", 2}, "a\rb\r"},
        {parse, {"a//b///m//m", 5}, "a/b/\r/m"},
        {parse, {"a/xb/Mc/", 5}, "axbMc"},
        {parse, {"a\0b/\0m"s, 5}, "abm"},
        {parse, {"abc", 0}, ""},
    });
}

} // namespace
} // namespace tests
