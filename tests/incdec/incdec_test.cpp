#include "incdec/incdec.h"

#include "host/core/settings.h"
#include "tests/support/gtest/host_test.h"

#include <cmath>

namespace quorframe {
namespace {

using host::Date;
using host::Value;

struct Step {
    const char* method;
    host::Args args;
    Value expected;
};

class Incdec : public tests::HostTest {
protected:
    void check(const std::vector<Step>& steps)
    {
        for (const auto& [method, args, expected] : steps) {
            EXPECT_EQ(stepper->call(method, args), expected)
                << method << ' ' << testing::PrintToString(std::vector{args[1], args[2], args[3]});
        }
    }

    void check_unchanged(const std::vector<host::Args>& calls)
    {
        for (const auto& args : calls)
            check({{"incit", args, args[1]}, {"decit", args, args[1]}});
    }

    std::shared_ptr<incdec> stepper = host::create<incdec>();
};

TEST_F(Incdec, StepsTextsThroughTheGroupsOfTheRule)
{
    check({
        {"incit", {"AZ"}, "A["},
        {"incit", {"A~"}, "B!"},
        {"decit", {"A!"}, "A~"},
        {"incit", {"ab  "}, "ac"},
        {"incit", {"Z9", "9A"}, "ZA"},
        {"incit", {"ZZ", "9A"}, "00"},
        {"decit", {"00", "9A"}, "ZZ"},
        {"decit", {"a0", "a9"}, "9z"},
        {"incit", {"9z", "a9"}, "a0"},
        {"incit", {"zz", "a"}, "aa"},
        {"incit", {"zz", "a "}, " a"},
        {"incit", {"A9", "9"}, "B0"},
        {"incit", {"Z9", "9"}, "A0"},
        {"incit", {"a-z", "a9~!"}, "b-0"},
        {"incit", {"a-z", "a9"}, "a.0"},
        {"incit", {"a9", "~~9a"}, "aa"},
        {"incit", {19, "9", "C"}, 20},
    });
}

TEST_F(Incdec, StepsNumbersDigitByDigit)
{
    check({
        {"incit", {12}, 13},
        {"incit", {12, "n"}, 13},
        {"incit", {"12", "N"}, "0000000000000013"},
        {"incit", {"9007199254740994", "N"}, "9007199254740995"},
        {"incit", {99, "XX"}, 0},
        {"decit", {0, "XX"}, 99},
        {"incit", {1.5, "XX.X"}, 1.6},
        {"decit", {1.5, "F", "XX.X"}, 1.4},
        {"incit", {1.5}, 3},
        {"incit", {9.95, "XX.X"}, 10.1},
        {"incit", {0.5, ".X"}, 0.6},
        {"incit", {12, "X5"}, 17},
        {"incit", {17, "25"}, 32},
        {"incit", {-5}, -4},
        {"decit", {-45, "XX"}, -46},
        {"incit", {7, "  "}, 8},
        {"incnum", {" 9.9", "00.0", "99.9"}, "10.0"},
        {"decnum", {"**", "03", "99"}, "97"},
    });
}

TEST_F(Incdec, StepsDatesAndLogicals)
{
    check({
        {"incit", {Date(2004, 2, 28)}, Date(2004, 2, 29)},
        {"incit", {Date(1900, 2, 28)}, Date(1900, 3, 1)},
        {"decit", {Date(2000, 3, 1)}, Date(2000, 2, 29)},
        {"incit", {"12/31/1999", "", "D"}, "01/01/2000"},
        {"incit", {true}, false},
        {"decit", {true, "9"}, false},
        {"incit", {"yes", "L"}, "T"},
        {"incit", {"t", "L", ""}, "F"},
    });
}

TEST_F(Incdec, LeavesAloneWhatItCannotStep)
{
    check_unchanged({
        {},
        {1, "9", "N", "N"},
        {1, 9},
        {1, "?"},
        {1, "", ""},
        {1, "N", "C"},
        {1, "9", "X"},
        {1, "9", true},
        {host::null, "C"},
        {"abc", "X"},
        {"abc", "~a"},
        {"a\tb"},
        {"caf\xC3\xA9 1"},
        {Date()},
        {"soon", "D"},
        {Date(2008, 12, 31), "N"},
    });
    check({{"incit", {Date(9999, 12, 31)}, Date(9999, 12, 31)}});
}

TEST_F(Incdec, KeepsANumberThatIsTooWide)
{
    check_unchanged({{123, "XX"}, {"-123", "XX", "N"}, {99.96, "XX.X"}, {1e16}, {1e300, "C"}, {INFINITY}});
    EXPECT_THAT(incdec::dtostring(-1e15), testing::MatchesRegex("[*]+"));
    EXPECT_EQ(incdec::dtostring(1e15), "1000000000000000");
}

TEST_F(Incdec, ADateSurvivesEveryDateOrder)
{
    using enum host::DateOrder;
    const Date date(2008, 2, 3);
    for (const auto order : {day_month_year, year_month_day, month_day_year}) {
        host::settings.date_order = order;
        check({{"stodata", {incdec::dtostring(date), "D"}, date}, {"incit", {date}, Date(2008, 2, 4)}});
        EXPECT_EQ(incdec::stodata("3.2.2008", "D") == date, order == day_month_year);
    }
}

TEST_F(Incdec, ConvertsAndClassifies)
{
    check({
        {"dtostring", {2.50, "ignored"}, "2.5"},
        {"dtostring", {host::null}, ""},
        {"stodata", {"1 ", "L"}, true},
        {"stodata", {"t", "L"}, false},
        {"stodata", {" -1.5x", "F"}, -1.5},
        {"stodata", {"12", "M"}, "12"},
        {"isrule", {"x"}, true},
        {"isrule", {"9n"}, false},
        {"isrule", {"~"}, false},
        {"isrule", {9}, false},
        {"istype", {"m"}, true},
        {"istype", {"CD"}, false},
        {"istype", {""}, false},
    });
}

TEST_F(Incdec, KnowsLeapYears)
{
    for (const Value& year : std::vector<Value>{"1944", "2000", "00", "'96", 4, 12000, Date(2000, 1, 1)})
        check({{"isleap", {year}, true}});
    for (const Value& year : std::vector<Value>{"1998", "1900", "02", 2100, 100, Date(1900, 1, 1), true})
        check({{"isleap", {year}, false}});
    check({{"isleap", {2000, 2000}, false}});
}

TEST_F(Incdec, ShowsTheGroupsOfTheLastStep)
{
    stepper->call("incit", {"a", "9a~!"});
    const Value rules = stepper->get("pRules");
    const auto column = [&](size_t group) {
        std::vector<Value> cells;
        for (size_t row = 1; row <= rules.array()->rows(); ++row)
            cells.push_back(rules.array()->at(row, group));
        return cells;
    };
    EXPECT_EQ(column(2), (std::vector<Value>{33, 47, false, 0, true, false}));
    EXPECT_EQ(column(7), (std::vector<Value>{97, 122, true, 0, false, 3}));
}

} // namespace
} // namespace quorframe
