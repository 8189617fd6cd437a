#include "classes/qvbaseclasses/qvbaseclass.h"

#include "host/core/extensions.h"
#include "host/core/registry.h"
#include "tests/support/gtest/host_test.h"

#include <limits>

namespace {

using host::Args;
using host::Array;
using host::ByReference;
using host::Value;

constexpr auto hex = "0123456789ABCDEF";

struct RootClass : tests::HostTest {
    std::shared_ptr<classes::qvbaseclass> root = host::create<classes::qvbaseclass>();

    struct Call {
        const char* method;
        Args args;
        Value answer;
        /// False for a method that leaves the code alone.
        Value code;
    };

    void expect(const std::vector<Call>& calls)
    {
        for (const auto& [method, args, answer, code] : calls) {
            SCOPED_TRACE(method + (" of " + testing::PrintToString(args[1])));
            root->lasterrorcode = false;
            EXPECT_EQ(root->call(method, args), answer);
            EXPECT_EQ(root->lasterrorcode, code);
        }
    }
};

TEST_F(RootClass, ConvertsBetweenNumbersAndDigits)
{
    expect({
        {"convertbase", {171, hex}, "AB", 0},
        {"convertbase", {0, "xy"}, "x", 0},
        {"convertbase", {6, "xy", 8}, "yyx", 0},
        {"convertbase", {"AB", hex}, 171, 0},
        {"convertbase", {"", hex}, 0, 0},
        {"convertbase", {"ab", hex}, 0, 3},
        {"convertbase", {-1, hex}, "", 2},
        {"convertbase", {true, hex}, "", 2},
        {"convertbase", {1, "  "}, "", 2},
        {"convertbase", {1, hex, "wide"}, "", 2},
        {"convertbase", {1}, "", 2},
        // Neither division would ever end.
        {"convertbase", {5, "x"}, "", 2},
        {"convertbase", {std::numeric_limits<double>::infinity(), hex}, "", 2},
        {"num2hex", {255}, 597, 0},
        {"num2hex", {"ab"}, 171, 0},
        {"num2hex", {true}, 0, 3},
        {"hex2num", {"AB"}, 171, 0},
        {"hex2num", {171, 4}, "00AB", 0},
        {"hex2num", {171, 1}, "AB", 0},
        {"hex2num", {-1, 4}, "00", 1},
        {"hex2num", {1, 1e300}, "00", 1},
        {"hex2num", {}, "00", 2},
    });
}

TEST_F(RootClass, TellsHexadecimalTextsAndTags)
{
    expect({
        {"ishex", {""}, true, 0},
        {"ishex", {"0x1A"}, true, 0},
        {"ishex", {"0x"}, false, 0},
        {"ishex", {"1g"}, false, 0},
        {"ishex", {"0x  "}, false, 2},
        {"ishex", {10}, false, 2},
        {"verifyhex", {""}, false, 2},
        {"verifyhex", {"0x1"}, false, 0},
        {"qvclass_check", {host::create_object("win32base"), "CODEBASE.WIN32BASE "}, true, 0},
        {"qvclass_check", {root, "qvbase.codebase"}, false, 0},
        {"qvclass_check", {host::create_object("label"), "qvbase"}, false, 0},
        {"qvclass_check", {root, " "}, false, 2},
        {"qvclass_check", {1, "qvbase"}, false, 2},
    });
}

TEST_F(RootClass, LeavesTheCodeAloneInPlainConversions)
{
    expect({
        {"rgb_transpose", {0xFF0102FF}, 0xFF0201, false},
        {"rgb_transpose", {"red"}, 0, false},
        {"setcharacterproperty", {" ", 5}, "5", false},
        {"setnumericproperty", {false, 12}, 12, false},
        {"datatostring", {-2.25}, "-2.25", false},
        {"stringtodata", {"12/31/2008", "D"}, host::Date(2008, 12, 31), false},
        {"errorexplanation", {1}, "File does not exist. ", false},
        {"verifynumeric", {5}, -1, false},
        {"isnumeric", {}, 2, false},
    });
}

TEST_F(RootClass, ScansNumbers)
{
    const std::tuple<const char*, int, int> cases[] = {
        {"", -1, 1},     {" ", -2, 1},    {"5", 2, 0},    {"-5", 3, 0},   {" 5", 3, 0},  {"5 ", -2, 2},
        {"12 ", 3, 1},   {"  5 ", -4, 2}, {"-", -2, 1},   {".", -2, 1},   {".5", 3, 0},  {"5.", 3, 0},
        {"1.2.3", 4, 1}, {"1e5", 4, 0},   {"1E+5", 5, 0}, {"1d-3", 5, 0}, {"1e", -3, 1}, {"-.5e-3", 7, 0},
        {"1e+", -4, 1},  {"e5", -1, 2},   {"1-", 2, 1},   {"--5", -2, 2}, {"1a", -2, 2}, {"1 2", -2, 2},
    };
    for (const auto& [text, stop, score] : cases)
        expect({{"verifynumeric", {text}, stop, false}, {"isnumeric", {text}, score, false}});
}

TEST_F(RootClass, TheThreeParsersDifferAtTheEndsAndInCase)
{
    struct Case {
        const char *text, *separator, *parseonchar, *parseonchar_ref, *bs_parseonchar;
    };
    const Case cases[] = {
        {"A=B=C", "=", "A|B=C|0", "A|B=C|0", "A|B=C|4"}, {"=X", "=", "|=X|0", "|X|0", "|X|4"},
        {"KEY=", "=", "KEY=||0", "KEY||0", "KEY||4"},    {"KEY", "=", "KEY||4", "KEY||4", "KEY||4"},
        {"aXb", "x", "a|b|0", "a|b|0", "aXb||4"},        {"a==b", "==", "old|old|2", "||2", "old|old|7"},
    };
    const auto parse = [&](const std::string& method, const Case& c) {
        Value left = root->parseleft = "old";
        Value right = root->parseright = "old";
        if (method.ends_with("_ref")) {
            root->call(method, {c.text, c.separator, ByReference{left}, ByReference{right}});
        } else {
            root->call(method, {c.text, c.separator});
            left = root->parseleft;
            right = root->parseright;
        }
        return left.text() + '|' + right.text() + '|' + std::to_string(root->lasterrorcode.integer());
    };
    for (const auto& c : cases) {
        EXPECT_EQ(parse("parseonchar", c), c.parseonchar);
        EXPECT_EQ(parse("parseonchar_ref", c), c.parseonchar_ref);
        EXPECT_EQ(parse("bs_parseonchar", c), c.bs_parseonchar);
    }
}

TEST_F(RootClass, BurstsATextAndLeavesTheArrayOnFailure)
{
    Value tokens = Array(1);
    const ByReference result{tokens};
    root->bs_ignores = Array::of({10});
    expect({
        {"bs_burststring", {"A\r\nB\r\n", 13, 1, result}, 2, 4},
        {"bs_burststring", {"none", ",", false, result}, 0, 4},
        {"bs_burststring", {",", ",", false, result}, -1, 7},
        {"bs_burststring", {"a,b", 256, false, result}, -1, 7},
        {"bs_burststring", {"a,b", ",", "yes", result}, -1, 7},
        {"bs_burststring", {"a,b", ",", false}, -1, 6},
    });
    EXPECT_EQ(tokens, Array::of({"A", "B", false}));

    expect({{"bs_burststring", {"a,\nb", ",", 2, result}, 2, 4}});
    EXPECT_EQ(tokens, Array::of({"a", "\nb", false}));

    for (const Array& ignores : {Array::of({300}), Array::of({"x"}), Array::of(std::vector<Value>(17, 1))}) {
        root->bs_ignores = ignores;
        expect({{"bs_burststring", {"a,b", ",", true, result}, -1, 7}});
    }
}

TEST_F(RootClass, SplitsLists)
{
    Value tokens;
    Value count;
    root->call("bs_dechar_ref", {R"(a, "b,c",,"d,e)", "", ByReference{tokens}, ByReference{count}});
    EXPECT_EQ(tokens, Array::of({"a", R"( "b,c")", "", R"("d,e)"}));
    EXPECT_EQ(count, 4);

    root->call("bs_dechar_ref", {"  ", "", ByReference{tokens}, ByReference{count}});
    EXPECT_EQ(tokens, Array::of({""}));
    EXPECT_EQ(count, 0);

    root->call("str2array", {"1,,3,", ByReference{tokens}, ","});
    EXPECT_THAT(std::vector(tokens.array()->begin(), tokens.array()->end()), testing::ElementsAre("1", "", "3", ""));
}

TEST_F(RootClass, ShowsAndLogsItsErrors)
{
    host::variable("cwd") = scratch.root().string();
    root->name = "engine1";
    root->Error(1, "unlogged", 1);
    take_boxes();

    root->errorlogerrors = true;
    root->Error(1, "script_scan", 42);
    root->errorline = "Call us";
    root->Error(0, "", 0);

    EXPECT_EQ(user.boxes.at(0).title, "Quorvane Error");
    EXPECT_THAT(take_boxes(),
                testing::ElementsAre("Fatal Internal Error\r\rError Number:         1\rFile does not exist. \r"
                                     "Module name :engine1\rMethod name :script_scan\rLine number :        42\r",
                                     "Fatal Internal Error\r\rModule name :engine1\rCall us"));
    EXPECT_EQ(scratch.read("errorlog.txt"),
              "         1,File does not exist. , engine1, script_scan,         42, \r\nengine1, Call us\r\n");
}

TEST_F(RootClass, ItsBoxAndLogNameThePublishedMethodThatFailed)
{
    host::variable("cwd") = scratch.root().string();
    host::variable("root") = root;
    root->name = "root1";
    root->errorlogerrors = true;
    host::unload_libraries();
    host::execute("root.ishex('1F')");
    EXPECT_THAT(take_boxes(), testing::ElementsAre(testing::HasSubstr("\rModule name :root1\rMethod name :ishex\r")));
    EXPECT_THAT(scratch.read("errorlog.txt"), testing::HasSubstr(", root1, ishex, "));

    host::create_object("codebase");
    EXPECT_THAT(take_boxes(), testing::ElementsAre(testing::HasSubstr("\rMethod name :init\r")));
}

TEST_F(RootClass, CreationLoadsTheExtensionLibraryOrShowsItsOwnBox)
{
    host::unload_libraries();
    host::create_object("codebase");
    EXPECT_TRUE(host::is_library_loaded("qv_nxl"));

    host::unload_libraries();
    host::variable("cwd") = scratch.root().string();
    EXPECT_NE(host::create_object("codebase"), nullptr);
    EXPECT_THAT(take_boxes(), testing::ElementsAre(testing::HasSubstr("Module name :codebase")));
}

} // namespace
