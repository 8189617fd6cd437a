/*
 * Checks conversion between 100-nanosecond ticks counted from 1601, calendar fields and Unix time,
 * mostly at the limits of each range.
 */
#include "platform/system/file_time.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(FileTime, KnownMomentsConvertBothWays)
{
    const std::pair<FileTime, SystemTime> cases[] = {
        {0, {1601, 1, 1, 1, 0, 0, 0, 0}},
        {116'444'736'000'000'000, {1970, 1, 4, 1, 0, 0, 0, 0}},
        {125'963'423'999'990'000, {2000, 2, 2, 29, 23, 59, 59, 999}},
    };
    for (const auto& [ticks, fields] : cases) {
        // A millisecond has 10'000 ticks, so 9'999 more must round down to the same fields.
        EXPECT_EQ(to_system_time(ticks + 9'999), fields) << fields.year;
        EXPECT_EQ(to_file_time(fields), ticks) << fields.year;
    }
}

TEST(FileTime, TheRangeEndsWhereTheTopBitBegins)
{
    EXPECT_EQ(to_system_time(INT64_MAX), (SystemTime{30828, 9, 4, 14, 2, 48, 5, 477}));
    EXPECT_FALSE(to_system_time(FileTime{INT64_MAX} + 1));
    // One second adds 10'000'000 ticks, and 250 ns adds two whole ticks, the rest being dropped.
    EXPECT_EQ(from_unix_time(1, 250), 116'444'736'010'000'002u);
    // Moments outside the range are clamped: the earliest becomes 0 and the latest still converts
    // to fields.
    EXPECT_EQ(from_unix_time(INT64_MIN, 0), 0u);
    EXPECT_TRUE(to_system_time(from_unix_time(INT64_MAX, 999'999'999)));
}

TEST(FileTime, FieldsOutOfRangeAreRefusedButTheWeekdayIsIgnored)
{
    // A 257 cut down to one byte would pass as 1. Year 30828 is refused from its first day,
    // although to_system_time can answer a date in it.
    const SystemTime refused[] = {
        {1600, 12, 0, 31},
        {30828, 1, 0, 1},
        {1900, 2, 0, 29},
        {2004, 0, 0, 1},
        {2004, 257, 0, 1},
        {2004, 1, 0, 257},
        {2004, 1, 0, 0},
        {2004, 1, 0, 1, 24},
        {2004, 1, 0, 1, 0, 60},
        {2004, 1, 0, 1, 0, 0, 60},
        {2004, 1, 0, 1, 0, 0, 0, 1000},
    };
    for (const auto& time : refused)
        EXPECT_FALSE(to_file_time(time)) << &time - refused;
    EXPECT_EQ(to_file_time({1601, 1, 99, 1}), 0u);
}

} // namespace
} // namespace platform
