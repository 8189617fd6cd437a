/*
 * Checks the conversions between values and text, the calendar limits of Date, and the wording of
 * the error messages. Most tests run a table of inputs against exact results, with the stress on
 * edges: overflow, bad input and rounding.
 */
#include "host/core/error_explanations.h"
#include "host/core/value_text.h"
#include "tests/support/gtest/host_test.h"

#include <cmath>

namespace host {
namespace {

TEST(ValueText, WritesEveryKind)
{
    // Numbers are written with up to 15 significant digits, which turns 0.1 + 0.2 into 0.3. There
    // is no exponent, and no sign on a value that comes out as zero.
    const std::pair<Value, std::string> cases[] = {
        {true, "T"},        {false, "F"},      {100, "100"},
        {-2.25, "-2.25"},   {123.1, "123.1"},  {1.0 / 3, "0.333333333333333"},
        {0.1 + 0.2, "0.3"}, {-1e-20, "0"},     {1e18, "1000000000000000000"},
        {" a ", " a "},     {Value(null), ""}, {Date(2008, 2, 3), "02/03/2008"},
    };
    for (const auto& [value, text] : cases)
        EXPECT_EQ(value_text(value), text);
}

TEST(ValueText, ReadsByAnExactLetter)
{
    EXPECT_EQ(value_of_text("T  ", "L"), true);
    EXPECT_EQ(value_of_text("t", "L"), false);
    EXPECT_EQ(value_of_text("02/29/2004", "D"), Date(2004, 2, 29));
    EXPECT_EQ(value_of_text("02/29/1900", "D"), Date());
    EXPECT_EQ(value_of_text("7x", "F"), 7);
    // A small n is no known type letter, so the text comes back unchanged.
    EXPECT_EQ(value_of_text("7", "n"), "7");
}

TEST(ValueText, TheNumberOfATextEndsAtTheFirstOtherCharacter)
{
    // Reading takes the longest plain decimal at the start: no exponent, so "1e5" is 1, and no
    // space after the sign.
    const std::pair<std::string, double> cases[] = {
        {"", 0},    {"abc", 0}, {"  -12.5px", -12.5}, {"+.5", 0.5}, {"1.2.3", 1.2},
        {"1e5", 1}, {"- 5", 0}, {"--5", 0},           {"inf", 0},   {"0." + std::string(400, '0') + "1", 0},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(number_of(text), number) << text;
    EXPECT_GT(number_of(std::string(400, '9')), 1e308);
}

TEST(ValueText, NumbersAreRoundedAndHeldInRange)
{
    // Halves round away from zero, and the result is right-aligned in ten columns.
    EXPECT_EQ(number_text(2.5), "         3");
    EXPECT_EQ(number_text(-0.4), "         0");
    EXPECT_EQ(whole(-2.7), -2);
    EXPECT_EQ(whole(1e300), 2147483647);
    EXPECT_EQ(whole(std::nan("")), 0);
    // Unlike whole, which stops at the limits of an int, this wraps modulo 2^32.
    EXPECT_EQ(low_32_bits(-1), 0xFFFFFFFF);
    EXPECT_EQ(low_32_bits(0x1p32 + 5), 5U);
}

TEST(Date, KeepsToTheGregorianCalendar)
{
    EXPECT_EQ(Date(1900, 2, 28).plus_days(1), Date(1900, 3, 1));
    EXPECT_EQ(Date(2000, 3, 1).plus_days(-1), Date(2000, 2, 29));
    EXPECT_TRUE(Date(9999, 12, 31).plus_days(1).empty());
    EXPECT_EQ(Date::parse("31.12.2008", DateOrder::day_month_year), Date(2008, 12, 31));
    // Without an order given, the month comes first, so 13/1/2000 has no valid month. A year too
    // large for an int also gives the empty date.
    for (const auto* text : {"", "1/2", "1/2/3/4", "13/1/2000", "1/1/99999999999", "a/b/c"})
        EXPECT_TRUE(Date::parse(text).empty()) << text;
}

TEST(ErrorExplanations, EveryHostErrorHasASentenceInTheFormOfItsRange)
{
    int count = 0;
    for (int number = -1; number < 3000; ++number) {
        const std::string text = error_explanation(number);
        // Numbers that are no host error share the text of number 0, and no real error may use
        // that text.
        EXPECT_EQ(text == error_explanation(0), !is_host_error(number)) << number;
        if (!is_host_error(number))
            continue;
        ++count;
        EXPECT_EQ(text.ends_with(' '), number <= 164 && number != 56 && number != 102) << number;
    }
    // Fixes the size of the set: adding or removing an error number means changing this count.
    EXPECT_EQ(count, 851);
    EXPECT_EQ(error_message(ErrorCode::variable_not_found, "x"), R"(Variable "x" is not found.)");
}

} // namespace
} // namespace host
