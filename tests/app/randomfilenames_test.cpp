/*
 * Tests the program that fills an array, passed by reference, with random names for temporary
 * files. The old content, "before", shows whether the array was replaced.
 */
#include "host/core/extensions.h"
#include "host/core/registry.h"
#include "tests/support/gtest/host_test.h"

#include <unistd.h>

#include <set>

namespace {

using host::Array;
using host::Value;
using testing::ElementsAre;

class RandomFileNames : public tests::HostTest {
protected:
    static Array draw(int count)
    {
        Value names = Array::of({"before"});
        host::run_program("randomfilenames", {host::ByReference{names}, count, "GDIplus", "bmp"});
        return *names.array();
    }
};

TEST_F(RandomFileNames, LoadsTheLibraryAndDrawsDifferentNames)
{
    // Forces the program to load the library itself, from a folder that does not hold it.
    host::unload_libraries();
    std::filesystem::current_path(scratch.root());

    std::set<std::string> different;
    for (const Value& name : draw(1000)) {
        EXPECT_THAT(name.text(), testing::MatchesRegex(R"(C:.*\\penwick-[0-9]+\\GDI[0-9A-Fa-f]{1,4}\.bmp)"));
        different.insert(name.text());
    }
    // Four hex digits give 65,536 names; 1000 independent draws would hold about 7 equal pairs, so
    // repeats must be avoided on purpose.
    EXPECT_EQ(different.size(), 1000);
}

TEST_F(RandomFileNames, AnErrorTextIsNoName)
{
    // A file under the folder's name keeps the folder from being made.
    scratch.write("penwick-" + std::to_string(geteuid()), "a file in place of the temporary folder");
    EXPECT_EQ(draw(2), Array::of({"", ""}));
}

TEST_F(RandomFileNames, AnImpossibleCountLeavesTheArray)
{
    for (const int count : {0, -1, 2'000'000'000}) {
        EXPECT_EQ(draw(count), Array::of({"before"}));
        EXPECT_THAT(take_errors(), ElementsAre(11));
    }
}

} // namespace
