#include "host/core/registry.h"
#include "tests/support/gtest/object_test.h"

#include <cmath>

namespace {

using host::null;
using host::Value;

struct TypeTable : tests::ObjectTest {
    host::Object& table = make("t", "qvctypesandsizes");
};

TEST_F(TypeTable, KnowsItsTypesByNameAndByLetter)
{
    expect("t", {
                    {"t.ctypeexists('INT')", true, 0},
                    {"t.ctypeexists('in')", false, 3},
                    {"t.ctypeexists(' ')", false, 2},
                    {"t.ctypeexists()", false, 1},
                    {"t.sizeof('unsignedlonglong')", 8, 0},
                    {"t.sizeof('enumrestypeproc')", 4, 0},
                    {"t.sizeof('gprectf')", 16, 0},
                    {"t.sizeof('unsignedlong')", 0, 3},
                    {"t.sizeof(4)", 0, 2},
                    {"t.typectohst('bool')", "l", 0},
                    {"t.typectohst('guid')", "o", 0},
                    {"t.typectohst('enum')", "n", 0},
                    {"t.typehsttoc('f')", "float", 0},
                    {"t.typehsttoc('N')", "", 3},
                    {"t.typehsttoc('')", "", 2},
                });
}

TEST_F(TypeTable, EveryTypeThatConvertsWritesExactlyItsSizeAndReadsItBack)
{
    const host::Array rows = *table.get("ctypesarray").array();
    ASSERT_EQ(rows.rows(), 50U);
    EXPECT_EQ(rows.at(48, 1), false);
    for (size_t row = 1; row <= 47; ++row) {
        const Value& type = rows.at(row, 1);
        SCOPED_TRACE(type.text());
        const Value result_type = table.call("typectohst", {type});
        const Value sample = result_type == "c" ? Value("A") : result_type == "l" ? Value(true) : Value(100);
        const Value digits = table.call("hst2c", {type, sample});
        if (rows.at(row, 7) == 2) {
            EXPECT_EQ(table.get("lasterrorcode"), 3);
            continue;
        }
        EXPECT_EQ(Value(digits.text().size() / 2), table.call("sizeof", {type}));
        EXPECT_EQ(table.call("c2hst", {type, digits}), sample);
    }
}

TEST_F(TypeTable, IntegersKeepTheirSignAtEverySize)
{
    const std::tuple<const char*, const char*, double> cases[] = {
        {"int8", "80", -128},
        {"byte", "FF", 255},
        {"int16", "FEFF", -2},
        {"short", "FF7F", 32767},
        {"word", "FEFF", 65534},
        {"unsignedshortint", "0080", 32768},
        {"int", "00000080", -2147483648.0},
        {"unsignedint", "00000080", -2147483648.0},
        {"int64", "FFFFFFFFFFFFFFFF", -1},
        {"int64", "0000000000000080", -std::pow(2, 63)},
        {"longlong", "FFFFFFFFFEFFFFFF", -4294967297.0},
        {"longlong", "FFFFFFFFFFFF1F00", std::pow(2, 53) - 1},
        {"unsignedlonglong", "0000000000000080", std::pow(2, 63)},
    };
    for (const auto& [type, digits, number] : cases) {
        EXPECT_EQ(table.call("c2hst", {type, digits}), number) << type;
        EXPECT_EQ(table.call("hst2c", {type, number}), digits) << type;
    }
}

TEST_F(TypeTable, ReadsFieldsAndReportsWhatTheLibraryRefuses)
{
    expect("t", {
                    {"t.c2hst('int', '0100000002000000', 9)", 2, 0},
                    {"t.c2hst('int16', '0x0100feff', 5, 2)", -2, 0},
                    {"t.c2hst('char', '414200')", "AB", 0},
                    {"t.c2hst('char', '414243', 3, 1)", "B", 0},
                    {"t.c2hst('char', '00')", "", 0},
                    {"t.c2hst('bool', '02')", true, 0},
                    {"t.c2hst('int', '0100000002000000', 17)", null, 2},
                    {"t.c2hst('int', '0100000002000000', 2)", null, 2},
                    {"t.c2hst('int16', '01000000', 2)", null, 2},
                    {"t.c2hst('int16', '01000000', 1, 4)", null, 2},
                    {"t.c2hst('int64', '01000000')", null, 2},
                    {"t.c2hst('double', '0000803F')", null, 2},
                    {"t.c2hst('char', '41', 1, 2)", null, 2},
                    {"t.c2hst('int', '0G')", null, 2},
                    {"t.c2hst('guid', '00')", null, 3},
                    {"t.c2hst('int')", null, 1},
                });
}

TEST_F(TypeTable, WritesValuesOfTheRightKindOnly)
{
    host::variable("endless") = HUGE_VAL;
    expect("t", {
                    {"t.hst2c('int', 3.7)", "03000000", 0},
                    {"t.hst2c('int64', -0.5)", "0000000000000000", 0},
                    {"t.hst2c('int8', 257)", "01", 0},
                    {"t.hst2c('char', 'AB')", "4142", 0},
                    {"t.hst2c('bool', 7)", "01", 0},
                    {"t.hst2c('bool', 'T', 'L')", "01", 0},
                    {"t.hst2c('int', '12', 'i')", "0C000000", 0},
                    {"t.hst2c('char', 5, 'C')", "35", 0},
                    {"t.hst2c('char', 5)", "", 3},
                    {"t.hst2c('int', '1')", "", 3},
                    {"t.hst2c('int', null)", "", 3},
                    {"t.hst2c('int', 1, 'C')", "", 3},
                    {"t.hst2c('int', 1, 'X')", "", 2},
                    {"t.hst2c('int', 1, '')", "", 2},
                    {"t.hst2c('int', true)", "", 2},
                    {"t.hst2c('word', true)", "", 2},
                    {"t.hst2c('char', '')", "", 2},
                    {"t.hst2c('double', endless)", "", 2},
                    {"t.hst2c('int')", "", 1},
                });
}

TEST_F(TypeTable, AllocatesInElements)
{
    const Value block = host::variable("block") = table.call("memoryallocate", {4, "int"});
    expect("t", {
                    {"STRUCT_writestruct('" + std::string(32, 'A') + "', block)", 1, 0},
                    {"STRUCT_readstruct(block, 19)", "", 0},
                    {"t.memorydeallocate(block)", block, 0},
                    {"t.memorydeallocate(block)", -3, 4},
                    {"t.memorydeallocate(0)", 0, 2},
                    {"t.memoryallocate(0)", 0, 2},
                    {"t.memoryallocate(2, 'nothing')", 0, 3},
                    // 2^32 + 4 bytes, whose low bits would make a block of four.
                    {"t.memoryallocate(1073741825, 'int')", -3, 5},
                });
}

} // namespace
