#include "host/core/extensions.h"
#include "host/core/registry.h"
#include "platform/system/address_space.h"
#include "tests/support/gtest/object_test.h"

#include <cstring>

namespace {

using host::null;
using host::Value;

struct Structure : tests::ObjectTest {
    host::Object& container = make("s", "structcontainer");

    ~Structure() override { container.call("clearall"); }

    void add(const char* name, const char* type, size_t offset, const Value& initial)
    {
        ASSERT_EQ(container.call("addelement", {"S", name, type, offset, initial}), true) << name;
    }

    int allocate(size_t bytes) { return container.call("allocatememory", {bytes}).integer(); }
};

struct [[gnu::packed]] Mixed {
    int8_t tiny;
    uint16_t word;
    int64_t large;
    char letter;
    int32_t count;
    bool flag;
    double ratio;
    int16_t small;
    float single;
    uint8_t byte;
};

TEST_F(Structure, MixedMembersHaveTheBytesOfThePackedStruct)
{
    const auto members = [](const Mixed mixed) {
        return std::vector<std::tuple<const char*, size_t, Value>>{
            {"byte", offsetof(Mixed, byte), +mixed.byte},
            {"int8", offsetof(Mixed, tiny), +mixed.tiny},
            {"word", offsetof(Mixed, word), +mixed.word},
            {"int64", offsetof(Mixed, large), +mixed.large},
            {"int", offsetof(Mixed, count), +mixed.count},
            {"bool", offsetof(Mixed, flag), mixed.flag},
            {"double", offsetof(Mixed, ratio), +mixed.ratio},
            {"short", offsetof(Mixed, small), +mixed.small},
            {"float", offsetof(Mixed, single), +mixed.single},
            {"char", offsetof(Mixed, letter), std::string(1, mixed.letter)},
        };
    };
    const auto bytes_of = [](const Mixed& mixed) {
        return std::string(reinterpret_cast<const char*>(&mixed), sizeof mixed);
    };

    const Mixed out{-5, 65000, -1'234'567'890'123, 'Q', -70'000, true, 3.25, -300, 0.5F, 200};
    for (const auto& [type, offset, value] : members(out))
        add(type, type, offset, value);
    const int address = allocate(sizeof(Mixed));
    expect("s", {{"s.length_win32", sizeof(Mixed), 1}, {"s.writememory()", true, 1}});
    EXPECT_EQ(platform::read_memory(address, sizeof(Mixed)), bytes_of(out));

    const Mixed in{127, 1, 9'007'199'254'740'991, 'z', INT32_MIN, false, -1e300, 32767, -2.75F, 255};
    platform::write_memory(address, bytes_of(in));
    expect("s", {{"s.readmemory()", true, 1}});
    for (const auto& [type, offset, value] : members(in))
        EXPECT_EQ(container.call("readelement", {type}), value) << type;
}

TEST_F(Structure, KeepsAListOfNamedElements)
{
    expect("s", {
                    {"s.length", 0, 10},
                    {"s.removeelement('a')", true, 10},
                    {"s.readelement('a')", null, 11},
                    {"s.addelement('s', 'a', 'int', 0)", true, 1},
                    {"s.addelement('S', 'b', 'word', '4', 7)", true, 1},
                    {"s.addelement('S', 'c', 'byte', 6)", true, 1},
                    {"s.addelement('S', 'd', 'int')", false, 2},
                    {"s.addelement('SS', 'd', 'int', 0)", false, 3},
                    {"s.addelement('S', 'd', 'int', true)", false, 3},
                    {"s.addelement('S', 'a ', 'nothing', 0)", false, 15},
                    {"s.addelement('S', 'd', 'nothing', -1)", false, 6},
                    {"s.addelement('S', 'd', 'int', -1)", false, 7},
                    {"s.addelement('S', 'd', 'int', 32768)", false, 15},
                    {"s.addelement('S', 'd', 'int', 0, 'text')", false, 15},
                    {"s.elementobjectbyname('b').offset", 4, 1},
                    {"s.readelement('a')", null, 1},
                    {"s.elementnamesearch('A')", 0, 1},
                    {"s.removeelement('')", true, 3},
                    {"s.removeelement('b')", true, 1},
                    {"s.elementnamesearch('c')", 2, 1},
                    {"s.removeelement('b')", true, 12},
                    {"s.structcollection.add(s.Qvctypesandsizes1)", true, 12},
                    {"s.length_win32", 0, 12},
                    {"s.structcollection.add(5, 'first', 1)", true, 12},
                    {"s.length", 0, 11},
                    {"s.clearall()", true, 11},
                    {"s.elementcount", 0, 11},
                });
}

TEST_F(Structure, ReadsAndWritesElementsInEachFormat)
{
    add("n", "int", 0, 258);
    add("w", "word", 4, 0);
    add("f", "float", 6, 0);
    add("c", "char", 10, "7");
    add("d", "double", 11, 0);
    expect("s", {
                    {"s.readelementformatted('n', 'hex')", "02010000", 1},
                    {"s.readelementformatted('n', 'e')", "00000102", 1},
                    {"s.readelementformatted('n', 'C')", "258", 1},
                    {"s.readelementformatted('c', 'N')", 7, 1},
                    {"s.readelementformatted('n', 'x')", null, 1},
                    {"s.readelementformatted('n', '')", null, 3},
                    {"s.writeelementformatted('n', 'E', '0000FFFF')", true, 1},
                    {"s.writeelementformatted('n', 'E', '123')", true, 3},
                    {"s.writeelementformatted('n', 'H', 'zz')", true, 3},
                    {"s.writeelementformatted('n', 'H', '01')", true, 2},
                    {"s.writeelementformatted('n', 'x', '01')", true, 3},
                    {"s.writeelement('n', 'text')", true, 3},
                    {"s.readelement('n')", 65535, 1},
                    {"s.writeelementformatted('w', 'N', '513')", true, 1},
                    {"s.readelementformatted('w', 'H')", "0102", 1},
                    {"s.writeelementformatted('f', 'N', '1.0')", true, 1},
                    {"s.readelementformatted('f', 'H')", "0000803F", 1},
                    {"s.writeelementformatted('d', 'N', '0.1')", true, 1},
                    {"s.readelement('d')", 0.1, 1},
                    {"s.writeelementformatted('w', 'N', '7.0')", true, 1},
                    {"s.readelementformatted('w', 'H')", "0700", 1},
                    {"s.writeelementformatted('c')", true, 1},
                    {"s.readelement('c')", "00", 1},
                    {"s.writeelement('absent', 1)", true, 11},
                });
}

TEST_F(Structure, ANumberIsWrittenAsTheElementsOwnType)
{
    add("f", "float", 0, 0.5);
    add("n", "int", 4, 7);
    add("b", "byte", 8, 0);
    add("c", "char", 9, "A");
    const std::string float_max = "340282346638528859811704183484516925440";
    expect("s", {
                    {"s.writeelementformatted('f', 'N', '3')", true, 1},
                    {"s.readelementformatted('f', 'H')", "00004040", 1},
                    {"s.readelement('f')", 3, 1},
                    // Fractions go toward zero and high bits are dropped, as in writeelement().
                    {"s.writeelementformatted('n', 'N', '-1.5')", true, 1},
                    {"s.readelementformatted('n', 'H')", "FFFFFFFF", 1},
                    {"s.writeelementformatted('b', 'N', '258.9')", true, 1},
                    {"s.readelementformatted('b', 'H')", "02", 1},
                    {"s.writeelementformatted('c', 'N', '66')", true, 3},
                    {"s.readelement('c')", "A", 1},
                    // A float takes its largest number, and refuses one beyond it on either road.
                    {"s.writeelementformatted('f', 'N', '-" + float_max + "')", true, 1},
                    {"s.readelementformatted('f', 'H')", "FFFF7FFF", 1},
                    {"s.writeelementformatted('f', 'N', '3')", true, 1},
                    {"s.writeelementformatted('f', 'N', '1" + float_max + "')", true, 2},
                    {"s.writeelement('f', -1e39)", true, 2},
                    {"s.readelementformatted('f', 'H')", "00004040", 1},
                    {"s.readelement('f')", 3, 1},
                    {"s.writeelement('f', " + float_max + ")", true, 1},
                    {"s.readelementformatted('f', 'H')", "FFFF7F7F", 1},
                });
}

TEST_F(Structure, AHexPrefixIsNoPartOfTheImage)
{
    add("a", "int", 0, 0);
    add("b", "byte", 4, 2);
    const int address = allocate(5);
    expect("s", {
                    {"s.writeelementformatted('a', 'H', '0x09000000')", true, 1},
                    {"s.readelementformatted('a', 'H')", "0x09000000", 1},
                    {"s.length", 10, 1},
                    {"s.readstring()", "0900000002", 1},
                    {"s.writememory()", true, 1},
                });
    EXPECT_EQ(platform::read_memory(address, 5), std::string("\x09\0\0\0\x02", 5));

    platform::write_memory(address, std::string("\x05\0\0\0\x03", 5));
    expect("s", {
                    {"s.readmemory()", true, 1},
                    {"s.readelement('a')", 5, 1},
                    {"s.readelement('b')", 3, 1},
                    {"s.elementobjectbyname('b').valuehex = '0x04'", true, 1},
                    {"s.writestring('0600000007')", true, 1},
                    {"s.readelement('a')", 6, 1},
                    {"s.readelement('b')", 7, 1},
                });
}

TEST_F(Structure, TheImageIsMadeOfWholeElementsThatFitIt)
{
    add("a", "int", 0, -1);
    add("over", "byte", 1, 2);
    expect("s", {{"s.readstring()", "", 14}, {"s.writememory()", true, 14}, {"s.readmemory()", true, 14}});
    allocate(16);
    expect("s", {
                    {"s.readstring()", "FF02FFFF00", 1},
                    {"s.writestring('0102')", true, 3},
                    {"s.writestring('zz03000000')", true, 3},
                    {"s.readelement('a')", -1, 1},
                    {"s.readelement('over')", 3, 1},
                    {"s.addelement('S', 'far', 'word', 7)", true, 1},
                    {"s.readstring()", "", 7},
                    {"s.writestring('00000000000000')", true, 7},
                    {"s.readmemory()", true, 7},
                    {"s.writememory()", true, 7},
                    {"s.addelement('U', 'union', 'byte', 5)", true, 1},
                    {"s.addelement('E', 'enum', 'byte', 6)", true, 1},
                    {"s.writememory()", true, 14},
                    {"s.writeelement('far', 9)", true, 1},
                    {"s.readstring()", "FF03FFFF0000000900", 1},
                    {"s.writememory()", true, 1},
                    {"s.writeelement('enum', 4)", true, 1},
                    {"s.readmemory()", true, 1},
                    {"s.readelement('enum')", false, 1},
                    {"s.readelementformatted('union', 'H')", "00", 1},
                });
}

TEST_F(Structure, StaysInsideItsBlockAndReportsAFailedWriteOrFree)
{
    expect("s", {{"s.allocatememory(0)", 0, 3}, {"s.allocatememory()", 0, 3}, {"s.deallocatememory()", true, 8}});
    const int address = allocate(3);
    platform::write_memory(address, "abcde");
    expect("s", {{"s.allocatememory(8)", 0, 18}, {"s.address", address, 18}, {"s.writememory()", true, 10}});

    add("a", "int", 0, 1);
    expect("s", {{"s.writememory()", true, 14}, {"s.readmemory()", true, 14}, {"s.readelement('a')", 1, 1}});
    EXPECT_EQ(platform::read_memory(address, 5), "abcde");

    expect("s", {{"s.deallocatememory()", true, 1}, {"s.address", 0, 1}});
    const int freed = allocate(4);
    host::call_function("STRUCT_deallocate_memory", {freed});
    expect("s", {
                    {"s.writememory()", true, 4},
                    {"s.readmemory()", true, 3},
                    {"s.deallocatememory()", true, 9},
                    {"s.address", freed, 9},
                });
}

using Member = tests::ObjectTest;

TEST_F(Member, KeepsItsValueAndItsHexInStep)
{
    make("e", "structelement");
    make("t", "qvctypesandsizes");
    expect("e", {
                    {"e.length", 0, 16},
                    {"e.ctype = 'int'", true, 3},
                    {"e.value = 1", true, 17},
                    {"e.qvctypesandsizespointer = e", true, 3},
                    {"e.qvctypesandsizespointer_assign()", true, 3},
                    {"e.qvctypesandsizespointer = t", true, 1},
                    {"t = false", true, 1},
                    {"e.ctype = 'int16'", true, 1},
                    {"e.ctype_assign()", true, 2},
                    {"e.name = ''", true, 3},
                    {"e.offset = 32767", true, 1},
                    {"e.offset = 32768", true, 3},
                    {"e.valuehex_assign('0100', false)", true, 1},
                    {"e.valuehex", "", 16},
                    {"e.value", null, 16},
                    {"e.value = -2", true, 1},
                    {"e.valuehex", "FEFF", 1},
                    {"e.value = 'text'", true, 3},
                    {"e.value = true", true, 2},
                    {"e.valuehex = 'A'", true, 2},
                    {"e.value", -2, 1},
                    {"e.valuehex = '0x0500'", true, 1},
                    {"e.value", 5, 1},
                    {"e.length", 6, 1},
                    {"e.value_assign(9, false)", true, 1},
                    {"e.valuehex", "0x0500", 1},
                    {"e.ctype = 'char'", true, 1},
                    {"e.value_assign('abc', 0)", true, 1},
                    {"e.length", 6, 1},
                    {"e.length_win32", 1, 1},
                });
}

TEST_F(Member, DoesNotKeepItsContainerAliveAndOutlivesIt)
{
    const std::weak_ptr<host::Object> container = make("s", "structcontainer").share();
    host::execute("s.addelement('S', 'a', 'int', 0, 5)");
    host::execute("e = s.elementobjectbyname('a')");
    host::execute("s = false");
    EXPECT_TRUE(container.expired());
    expect("e", {{"e.value = 6", true, 17}, {"e.value", 5, 1}});
}

using Guid = tests::ObjectTest;

TEST_F(Guid, GoesToMemoryAndBack)
{
    const std::string digits = "00112233445566778899AABBCCDDEEFF";
    make("g", "guid");
    expect("g", {
                    {"g.address", 0, 1},
                    {"g.readmemory()", true, 5},
                    {"g.writememory()", true, 5},
                    {"g.allocatememory(99)", true, 1},
                    {"g.allocatememory()", true, 5},
                    {"g.writememory()", true, 3},
                    {"g.guid_valuehex = '" + host::lower(digits) + "'", true, 3},
                    {"g.writememory()", true, 1},
                    {"g.guid_valuehex = '" + std::string(34, '0') + "'", true, 1},
                    {"g.writememory()", true, 3},
                    {"g.readmemory()", true, 1},
                    {"g.guid_valueprintable", "{33221100-5544-7766-8899-AABBCCDDEEFF}", 1},
                    {"g.writestring('" + digits + "')", true, 3},
                    {"g.clearall()", true, 1},
                    {"g.deallocatememory()", true, 8},
                    {"g.readstring()", digits, 8},
                    {"g.address = 12345", true, 8},
                    {"g.readmemory()", true, 4},
                    {"g.writememory()", true, 4},
                    {"g.deallocatememory()", true, 9},
                    {"g.address", 0, 9},
                });
}

} // namespace
