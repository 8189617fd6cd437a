#include "host/core/registry.h"
#include "tests/support/gtest/object_test.h"

#include <fmt/core.h>

#include <ctime>

namespace {

using host::Value;
using Times = tests::ObjectTest;

const std::string start_of_time = "41060100010001000000000000000000";
const std::string afternoon = "D507080001000F0010001E002D000000";

std::string bytes_of(uint64_t number, int count)
{
    std::string digits;
    for (int byte = 0; byte < count; ++byte)
        digits += fmt::format("{:02X}", number >> 8 * byte & 0xFF);
    return digits;
}

TEST_F(Times, ASystemTimeReadsAndWritesItsFieldsInThreeFormats)
{
    make("s", "systemtime");
    expect("s", {
                    {"s.st_year", -1, false},
                    {"s.st_year_access('C')", "", false},
                    {"s.st_day = 15", true, 0},
                    {"s.systemtime_string", "0000000000000F00", 0},
                    {"s.setsystemtimeasstring('')", true, 1},
                    {"s.setsystemtimeasstring('" + afternoon + "FFFF')", true, 0},
                    {"s.st_year", 2005, 0},
                    {"s.st_day_access('H')", "000F", 0},
                    {"s.st_day_access('c')", 15, 0},
                    {"s.st_year_assign('07D6', 'h')", true, 0},
                    {"s.st_month = ' 0C '", true, 0},
                    {"s.st_hour = 17.9", true, 0},
                    {"s.st_milliseconds = 999", true, 0},
                    {"s.st_day = true", true, 9},
                    {"s.st_day = 'G1'", true, 9},
                    {"s.st_day_assign(1, 'X')", true, 9},
                    {"s.st_day_assign(1, 'C')", true, 9},
                    {"s.st_day_assign('00F', 'H')", true, 9},
                    {"s.st_day_assign()", true, 9},
                    {"s.st_day = 'FF'", true, 6},
                    {"s.st_day = 65537", true, 6},
                    {"s.getsystemtimeasstring()", "D6070C0001000F0011001E002D00E703", 6},
                });
}

TEST_F(Times, EachFieldTakesWhatASystemTimeHolds)
{
    host::Object& time = make("s", "systemtime");
    const std::tuple<const char*, int, int> ranges[] = {
        {"st_year", 1, 30827}, {"st_month", 1, 12},  {"st_dayofweek", 0, 6}, {"st_day", 1, 31},
        {"st_hour", 0, 23},    {"st_minute", 0, 59}, {"st_second", 0, 59},   {"st_milliseconds", 0, 999},
    };
    for (const auto& [field, least, most] : ranges) {
        for (const auto& [inside, outside] : {std::pair(least, least - 1), std::pair(most, most + 1)}) {
            time.set(field, inside);
            time.set(field, outside);
            EXPECT_EQ(time.get("lasterrorcode"), 6) << field << " = " << outside;
            EXPECT_EQ(time.get(field), inside) << field;
        }
    }
}

TEST_F(Times, AFileTimeHoldsTwoSignedDoubleWords)
{
    make("t", "filetime");
    expect("t", {
                    {"t.setdatetimeasstring('ABC')", true, 0},
                    {"t.st_low", -4, 0},
                    {"t.st_high", -3, 0},
                    {"t.filetime_string = '0123456789ABCDEF'", true, 0},
                    {"t.st_high", -271733879, 0},
                    {"t.st_high_access('H')", "EFCDAB89", 0},
                    {"t.st_low = '12'", true, 0},
                    {"t.st_high = 4294967294", true, 0},
                    {"t.setdatetimeasstring(5)", true, 3},
                    {"t.getdatetimeasstring()", "12000000FEFFFFFF", 3},
                });
}

TEST_F(Times, ConversionsAgreeWithTheCLibraryFrom1601To9999)
{
    constexpr time_t first_second = -11'644'473'600;
    constexpr time_t last_second = 253'402'300'799;
    constexpr int steps = 10'007;
    host::Object& times = make("d", "win32_datetime");
    for (int step = 0; step <= steps; ++step) {
        const time_t second = first_second + (last_second - first_second) * step / steps;
        const int milliseconds = step % 1000;
        const tm utc = *gmtime(&second);
        std::string system_time;
        for (const int field : {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_wday, utc.tm_mday, utc.tm_hour, utc.tm_min,
                                utc.tm_sec, milliseconds})
            system_time += bytes_of(field, 2);
        const std::string file_time = bytes_of(((second - first_second) * 1000 + milliseconds) * 10'000, 8);

        ASSERT_EQ(times.call("dat_filetime2systemtime", {file_time}), system_time);
        ASSERT_EQ(times.call("dat_systemtime2filetime", {system_time}), file_time);
    }
}

TEST_F(Times, MoveBetweenObjectsBuffersAndSlots)
{
    make("d", "win32_datetime");
    make("mine", "filetime");
    const std::string converted = "802879AFB6A1C501";
    expect("d", {
                    {"d.nxl_filetime2systemtime()", start_of_time, 0},
                    {"d.dat_systemtimeget()", "", 0},
                    {"d.dat_systemtimeset('" + afternoon + "')", true, 0},
                    {"d.dat_systemtime2filetime()", converted, 0},
                    {"d.dat_filetimebufferget()", converted, 0},
                    {"d.nxl_movebuffertofiletime(2)", true, 0},
                    {"d.nxl_systemtimeset('" + start_of_time + "')", true, 0},
                    {"d.nxl_systemtime2filetime()", true, 0},
                    {"d.nxl_filetimebufferget()", "0000000000000000", 0},
                    {"d.dat_filetime2systemtime()", start_of_time, 0},
                    {"d.systemtime_object.st_year", 1601, 0},
                    {"d.nxl_movefiletimetobuffer(2)", true, 0},
                    {"d.nxl_filetimebufferget(mine)", converted, 0},
                    {"d.filetimebuffer_object.st_high", 0, 0},
                    {"d.filetime3_object = mine", true, 0},
                    {"d.dat_movefiletimetobuffer(3)", true, 0},
                    {"d.dat_movebuffertofiletime(1)", true, 0},
                    {"mine.st_low = 7", true, 0},
                    {"d.filetime1_object.st_low", 7, 0},
                    {"d.filetime1_object = d.systemtime_object", true, 8},
                    {"d.filetime1_object.st_low", 7, 8},
                    {"d.nxl_systemtimeget(mine)", "", 3},
                    {"d.nxl_systemtimeget()", start_of_time, 0},
                    {"d.nxl_movefiletimetobuffer(3.5)", true, 3},
                    {"d.dat_movebuffertofiletime('1')", true, 3},
                    {"d.systemtime_object = 5", true, 3},
                    {"d.dat_filetime2systemtime()", "", 3},
                });
}

TEST_F(Times, ARefusedTextIsReportedAndNoOlderTimeTakesItsPlace)
{
    make("d", "win32_datetime");
    expect("d", {
                    {"d.dat_systemtime2filetime('" + start_of_time + "')", "0000000000000000", 0},
                    {"d.nxl_filetimebufferset('ABC')", true, 3},
                    {"d.nxl_filetimebufferset()", true, 3},
                    {"d.nxl_systemtimeset('ABC')", true, 3},
                    {"d.dat_filetime2systemtime('ABC')", "", 2},
                    {"d.dat_filetime2systemtime('')", "", 3},
                    {"d.nxl_filetime2systemtime(5)", "", 2},
                    {"d.dat_systemtime2filetime('ABC')", "", 7},
                    {"d.nxl_systemtimeset('D507020001001E000000000000000000')", true, 0}, // 30 February
                    {"d.nxl_systemtime2filetime()", true, 7},
                });
}

TEST_F(Times, AFilesTimesGoIntoTheSlotsAndTheirObjects)
{
    host::Object& times = make("d", "win32_datetime");
    times.set("filename", scratch.write("file", ""));
    times.call("nxl_filedateandtime");
    const Value written = host::execute("d.filetime3_object.filetime_string");
    EXPECT_EQ(written.text().size(), 16U);
    expect("d", {
                    {"d.dat_filetimebufferget()", "", 0},
                    {"d.nxl_filetimebufferget()", written, 0},
                    {"d.nxl_filedateandtime(5)", true, 3},
                    {"d.nxl_filedateandtime('" + scratch.path("missing") + "')", true, 4},
                    {"d.filetime3_object.filetime_string", written, 4},
                });
}

} // namespace
