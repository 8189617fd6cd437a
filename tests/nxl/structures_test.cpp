#include "platform/gdi/objects.h"
#include "platform/gdi/pen.h"
#include "tests/nxl/answers.h"

namespace tests {
namespace {

using namespace std::literals;
using host::call_function;
using host::Value;

struct Structures : HostTest {
    struct Case {
        const char* function;
        host::Args arguments;
        Value answer;
        int last_error;
        std::source_location row = std::source_location::current();
    };

    /// Each case starts from the last error 2, which the functions that do not use it must leave alone.
    static constexpr int untouched = 2;

    void check(std::initializer_list<Case> cases)
    {
        for (const auto& [function, arguments, answer, last_error, row] : cases) {
            const testing::ScopedTrace trace(row.file_name(), static_cast<int>(row.line()), function);
            call_function("STRUCT_readstruct", {-1, -1});
            EXPECT_EQ(call_function(function, arguments), answer);
            EXPECT_EQ(call_function("STRUCT_LastErrorCode_Get"), last_error);
        }
    }
};

TEST_F(Structures, IntegerFields)
{
    check({
        {"STRUCT_readint", {"D4070000", 1, 4}, 2004, untouched},
        {"STRUCT_readint", {"0d407000", 2, 6}, 2004, untouched},
        {"STRUCT_readint", {"00000080", 1, 8}, INT32_MIN, untouched},
        {"STRUCT_readint", {"", 1, 2}, -1, untouched},
        {"STRUCT_readint", {"D4070000", 9, 2}, -3, untouched},
        {"STRUCT_readint", {"D4070000", 0, 2}, -3, untouched},
        {"STRUCT_readint", {"D4070000", 1, 3}, -4, untouched},
        {"STRUCT_readint", {"D4070000", 1, 0}, -4, untouched},
        {"STRUCT_readint", {"D4070000", 7, 4}, -4, untouched},
        {"STRUCT_readint", {"D4G7", 1, 4}, -4, untouched},
        {"STRUCT_readint", {1, 1, 10}, -8, untouched},
        {"STRUCT_readint", {"D407", 1}, -9, untouched},
        {"STRUCT_readint", {1, 1, 2}, -10, untouched},
        {"STRUCT_readintstring", {"0000000000000080", 1, 16}, "9223372036854775808", untouched},
        {"STRUCT_readintstring", {"0000", 1, 4}, "", untouched},
        {"STRUCT_readintstring", {"07" + std::string(510, '0'), 1, 510}, "7", untouched},
        {"STRUCT_readintstring", {"07" + std::string(510, '0'), 1, 512}, "*Error4294967292", untouched},
        {"STRUCT_readintstring", {"0G", 1, 2}, "*Error4294967292", untouched},
        {"STRUCT_readintstring", {"00", 1, -2}, "*Error4294967292", untouched},
        {"STRUCT_writeint", {0x107D4, 2}, "D407", untouched},
        {"STRUCT_writeint", {-2, 4}, "FEFFFFFF", untouched},
        {"STRUCT_writeint", {1, 3}, "*error01", untouched},
        {"STRUCT_writeint", {"1", 2}, "Error01", untouched},
        {"STRUCT_writeint", {1, 2, 3}, "*Error00", untouched},
        {"STRUCT_revendian", {"010203ab"}, "ab030201", untouched},
        {"STRUCT_revendian", {"123"}, "*Error01", untouched},
        {"STRUCT_revendian", {"12\0x"s}, "*Error2", untouched},
        {"STRUCT_revendian", {12}, "*Error04", untouched},
    });
}

TEST_F(Structures, FieldsThatReportInTheLastError)
{
    check({
        {"STRUCT_readarbint", {"00FEFFFFFF", 3, 4}, -2, 0},
        {"STRUCT_readarbint", {"FEFFFFFF", 1, 2}, 0, 3},
        {"STRUCT_readarbint", {}, 0, 3},
        {"STRUCT_writearbint", {1, 2}, "01000000", 0},
        {"STRUCT_writearbint", {1, "2"}, "", 2},
        {"STRUCT_readaddress", {"78563412", 1, 4}, 0x12345678, 0},
        {"STRUCT_readaddress", {"78563412"}, 0, 1},
        {"STRUCT_readaddress", {"078563412", 2, 4}, 0, 2},
        {"STRUCT_readaddress", {"7856341200", 1, 5}, 0, 2},
        {"STRUCT_readaddress", {"78563412", 1, 2}, 0, 3},
        {"STRUCT_writeaddress", {1, "not read"}, "01000000", 0},
        {"STRUCT_writeaddress", {1}, "", 1},
        {"STRUCT_readfloat", {"0000C03F", 1, 4}, 1.5, 0},
        {"STRUCT_readfloat", {"009A9999999999B93F", 3, 8}, 0.1, 0},
        {"STRUCT_readfloat", {"00000803F0", 2, 4}, 0, 3},
        {"STRUCT_readfloat", {"0000803F", 1, 3}, 0, 3},
        {"STRUCT_writefloat", {1, 4}, "0000803F", 0},
        {"STRUCT_writefloat", {1, 5}, "000000000000F03F", 0},
        {"STRUCT_readchar", {"41420043", 1, 4}, "AB", 0},
        {"STRUCT_readchar", {"4142", 3, INT32_MAX}, "", 2},
        {"STRUCT_readchar", {"4142", INT32_MIN, 1}, "", 2},
        {"STRUCT_readchar", {"41xx", 1, 2}, "", 3},
        {"STRUCT_writechar", {"AB\0C"s, 0}, "4142", 0},
        {"STRUCT_writechar", {"\0A"s, 2}, "", 3},
        {"STRUCT_writechar", {std::string(32768, 'A'), 2}, "", 2},
    });
}

TEST_F(Structures, ABlockIsWrittenWholeOrNotAtAll)
{
    const Value block = call_function("STRUCT_allocate_memory", {2});
    check({
        {"STRUCT_writestruct", {"0a1b2c3d", block}, 1, 0},
        {"STRUCT_writestruct", {"FFFG", block}, 0, 3},
        {"STRUCT_writestruct", {"FFFFFFFFFF", block}, 0, 3},
        {"STRUCT_writestruct", {"FFF", block}, 0, 2},
        {"STRUCT_writestruct", {"FF", 0}, 0, 2},
        {"STRUCT_readstruct", {block, 4}, "0A1B2C3D", 0},
        {"STRUCT_readstruct", {block.number() + 1, 2}, "1B2C", 0},
        {"STRUCT_readstruct", {block, 5}, "", 3},
        {"STRUCT_readstruct", {block, 0}, "", 3},
        {"STRUCT_readstruct", {block, -1}, "", 2},
        {"STRUCT_readstruct", {0, 1}, "", 3},
        {"STRUCT_deallocate_memory", {block}, block, untouched},
        {"STRUCT_deallocate_memory", {block}, -3, untouched},
        {"STRUCT_readstruct", {block, 1}, "", 3},
        {"STRUCT_deallocate_memory", {"1"}, -2, untouched},
        {"STRUCT_allocate_memory", {}, -1, untouched},
        {"STRUCT_allocate_memory", {0}, -2, untouched},
        {"STRUCT_allocate_memory", {INT32_MAX}, -3, untouched},
    });
}

TEST_F(Structures, AHandleIsNoAddress)
{
    const auto pen = gdi::create_pen(0xFF000000, 1, GDIPLUS_Unit_UnitPixel).value;
    check({
        {"STRUCT_readstruct", {pen, 1}, "", 3},
        {"STRUCT_writestruct", {"00", pen}, 0, 3},
        {"STRUCT_deallocate_memory", {pen}, -3, untouched},
    });
    gdi::destroy(gdi::Kind::pen, pen);
}

} // namespace
} // namespace tests
