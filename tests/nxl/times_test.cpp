#include "tests/nxl/answers.h"

#include <fcntl.h>
#include <sys/stat.h>

namespace tests {
namespace {

using host::call_function;

using Times = HostTest;

constexpr char unix_epoch[] = "00803ED5DEB19D01";
constexpr char unix_epoch_fields[] = "B2070100040001000000000000000000";
constexpr char a_second_later[] = "8016D7D5DEB19D01";

TEST_F(Times, ConvertBetweenTheBuffers)
{
    EXPECT_EQ(call_function("FILETIME_FiletimeBufferGet"), std::string(16, '0'));
    ASSERT_EQ(call_function("FILETIME_FiletimeBufferSet", {unix_epoch}), 1);
    EXPECT_EQ(call_function("FILETIME_FiletimeToSystemtime"), unix_epoch_fields);
    EXPECT_EQ(call_function("SYSTEMTIME_SystemtimeBufferGet"), std::string(32, '0'));
    EXPECT_EQ(call_function("FILETIME_SystemTimeToFiletime"), false);
    EXPECT_EQ(call_function("FILETIME_FiletimeBufferGet"), unix_epoch);

    call_function("SYSTEMTIME_SystemtimeBufferSet", {"B2070100040001000000000001000000"});
    EXPECT_EQ(call_function("FILETIME_SystemTimeToFiletime"), true);
    EXPECT_EQ(call_function("FILETIME_FiletimeBufferGet"), a_second_later);

    call_function("FILETIME_FiletimeBufferSet", {"0000000000000080"});
    EXPECT_EQ(call_function("FILETIME_FiletimeToSystemtime"), "*ERROR01");
}

TEST_F(Times, ARefusedTextLeavesTheBufferAndAShortOneSetsItsLowBytes)
{
    call_function("FILETIME_FiletimeBufferSet", {unix_epoch});
    call_function("SYSTEMTIME_SystemtimeBufferSet", {unix_epoch_fields});
    for (const std::string text : {"", "111111", "111111111", "111111111111111G"}) {
        EXPECT_EQ(call_function("FILETIME_FiletimeBufferSet", {text}), 0) << text;
        EXPECT_EQ(call_function("SYSTEMTIME_SystemtimeBufferSet", {text}), false) << text;
    }
    EXPECT_EQ(call_function("FILETIME_FiletimeBufferSet", {std::string(18, '1')}), 0);
    EXPECT_EQ(call_function("SYSTEMTIME_SystemtimeBufferSet", {std::string(34, '1')}), false);
    EXPECT_EQ(call_function("SYSTEMTIME_SystemtimeBufferGet"), unix_epoch_fields);
    EXPECT_EQ(call_function("FILETIME_FiletimeBufferGet"), unix_epoch);

    EXPECT_EQ(call_function("FILETIME_FiletimeBufferSet", {"aabbccdd"}), 1);
    EXPECT_EQ(call_function("FILETIME_FiletimeBufferGet"), "AABBCCDDDEB19D01");
}

TEST_F(Times, TheSlotsHoldAFilesTimesUntilAnotherFileIsRead)
{
    const auto slot = [](int number) {
        EXPECT_EQ(call_function("FILETIME_FiletimeToBuffer", {number}), true);
        return call_function("FILETIME_FiletimeBufferGet");
    };
    const auto file = scratch.write("file", "");
    const timespec accessed_and_written[] = {{0, 0}, {1, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, file.c_str(), accessed_and_written, 0), 0);

    EXPECT_EQ(call_function("FILETIME_FileTimesAndDates", {file}), 1);
    for (const auto& path : {scratch.path("missing"), scratch.root().native(), std::string(256, '/') + file})
        EXPECT_EQ(call_function("FILETIME_FileTimesAndDates", {path}), 0) << path;
    EXPECT_NE(slot(1), std::string(16, '0'));
    EXPECT_EQ(slot(3), a_second_later);
    EXPECT_EQ(slot(2), unix_epoch);

    EXPECT_EQ(call_function("FILETIME_BufferToFiletime", {0}), 0);
    EXPECT_EQ(call_function("FILETIME_FiletimeToBuffer", {4}), false);
    EXPECT_EQ(call_function("FILETIME_BufferToFiletime", {3}), 1);
    EXPECT_EQ(slot(3), unix_epoch);
}

} // namespace
} // namespace tests
