#include "tests/support/gtest/object_test.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <ctime>

namespace {

using host::Value;

struct FileDates : tests::ObjectTest {
    host::Object& dates = make("f", "filedatesandtimes");

    std::string file_with_times(const std::string& name, timespec accessed, timespec written)
    {
        std::string path = scratch.write(name, "text");
        const timespec times[] = {accessed, written};
        EXPECT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
        return path;
    }

    void expect_time(const char* getter, timespec time)
    {
        const tm utc = *gmtime(&time.tv_sec);
        int element = 0;
        for (const int wanted : {utc.tm_year + 1900, utc.tm_mon + 1, utc.tm_wday, utc.tm_mday, utc.tm_hour, utc.tm_min,
                                 utc.tm_sec, static_cast<int>(time.tv_nsec / 1'000'000)}) {
            ++element;
            EXPECT_EQ(dates.call(getter, {element}), wanted) << getter << " of element " << element;
        }
    }
};

TEST_F(FileDates, AgreeWithTheCLibraryInAnyTimeZone)
{
    const tests::ScopedVariable zone("TZ", "EAST-11");
    const timespec accessed{951'868'799, 999'999'999};
    const timespec written{1'124'123'445, 7'000'000};
    const std::string path = file_with_times("a file.txt", accessed, written);
    dates.set("filename", path);
    dates.call("action");
    expect_time("access_get", accessed);
    expect_time("modify_get", written);

    struct statx status {};
    if (statx(AT_FDCWD, path.c_str(), 0, STATX_BTIME, &status) == 0 && status.stx_mask & STATX_BTIME)
        expect_time("creation_get", {status.stx_btime.tv_sec, status.stx_btime.tv_nsec});
}

TEST_F(FileDates, RefuseWithoutAnElement)
{
    expect("f", {
                    {"f.modify_get(1)", true, 1},
                    {"f.action()", true, 2},
                    {"f.filename = '" + scratch.path("missing") + "'", true, 2},
                    {"f.action()", true, 2},
                    {"f.filename = '" + scratch.write("a", "") + "'", true, 2},
                    {"f.setbusyon()", true, 2},
                    {"f.action()", true, 1},
                    {"f.datetime_modify_string", false, 1},
                    {"f.setbusyoff()", true, 1},
                    {"f.action()", true, 0},
                    {"f.imbusy", false, 0},
                    {"f.access_get(0)", true, 1},
                    {"f.access_get(9)", true, 1},
                    {"f.access_get('1')", true, 1},
                    {"f.datetime_elementget('0000000000000000', 1)", 1601, 0},
                    {"f.datetime_elementget('not a time', 1)", true, 6},
                    {"f.datetime_elementget('FFFFFFFFFFFFFFFF', 1)", true, 6},
                    {"f.datetime_elementget('0000000000000000')", true, 1},
                });
}

TEST_F(FileDates, AFailedReadKeepsTheTextsRatherThanAnotherFilesTimes)
{
    dates.set("filename", file_with_times("mine", {1000, 0}, {2000, 0}));
    dates.call("action");
    const Value mine = dates.get("datetime_modify_string");
    make("other", "win32_datetime").call("nxl_filedateandtime", {scratch.write("theirs", "")});

    // It exists, but its path is longer than the library takes.
    dates.set("filename", scratch.write(std::string(250, 'x'), ""));
    expect("f", {{"f.action()", true, 6}, {"f.datetime_modify_string", mine, 6}, {"f.imbusy", false, 6}});
    EXPECT_EQ(host::execute("f.Win32_datetime1.lasterrorcode"), 5);
}

} // namespace
