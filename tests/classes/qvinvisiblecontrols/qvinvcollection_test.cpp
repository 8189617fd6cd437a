#include "host/core/registry.h"
#include "tests/support/gtest/host_test.h"

namespace {

using host::Value;
using Collection = tests::HostTest;

TEST_F(Collection, KeepsOrderAndKeysAndTurnsRefusalsIntoCodes)
{
    host::variable("c") = host::create_object("qvinvcollection");
    const std::tuple<const char*, Value, int> steps[] = {
        {"c.add()", true, 0},
        {"c.isindexed", false, 0},
        {"c.add('x', 5)", true, 2},
        {"c.add('x', '')", true, 2},
        {"c.add('third')", true, 0},
        {"c.add('first', 'a', 1)", true, 0},
        {"c.add('second', 'b', false, 'a')", true, 0},
        {"c.add('x', 'b')", true, 1},
        {"c.add('x', 'c', 9)", true, 1},
        {"c.add('x', 'c', 1, 1)", true, 1},
        {"c.item(2)", "second", 0},
        {"c.item('a')", "first", 0},
        {"c.count = 0", true, 0},
        {"c.count", 3, 0},
        {"c.isindexed", true, 0},
        {"c.item(4)", host::null, 1},
        {"c.getkey(2)", "b", 0},
        {"c.getkey('b')", 2, 0},
        {"c.getkey(0)", "", 1},
        {"c.isindexed = false", true, 3},
        {"c.keysort = 2", true, 0},
        {"c.keysort = 4", true, 1},
        {"c.keysort", 2, 1},
        {"c.remove('a')", true, 0},
        {"c.remove('a')", true, 1},
        {"c.item(1)", "second", 0},
        {"c.remove(-1)", true, 0},
        {"c.Collection1.count", 0, 0},
    };
    for (const auto& [statement, answer, code] : steps) {
        EXPECT_EQ(host::execute(statement), answer) << statement;
        EXPECT_EQ(host::execute("c.lasterrorcode"), code) << statement;
    }
}

TEST_F(Collection, TheHostsOwnRaisesErrors)
{
    const auto collection = host::create_object("collection");
    collection->call("add", {1, "key"});
    collection->call("add", {2, "key"});
    collection->call("item", {2});
    EXPECT_THAT(take_errors(), testing::ElementsAre(2062, 2061));
}

} // namespace
