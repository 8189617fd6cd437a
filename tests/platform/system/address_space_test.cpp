/*
 * Checks a block allocator whose addresses are plain integers, including what happens at the edges
 * of a block, after a free and for a read-only constant. A failed allocation becomes 0 through
 * value_or, and reading at 0 is itself expected to fail, so the later checks catch it.
 */
#include "platform/system/address_space.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(AddressSpace, AnAccessMustLieWithinOneBlock)
{
    const Address block = allocate_block(16).value_or(0);
    const Address neighbour = allocate_block(16).value_or(0);
    // Offsets 13 to 15 are the last three of 16 bytes. Starting at 14 would need byte 16, and the
    // refused write must leave "end" untouched.
    EXPECT_TRUE(write_memory(block + 13, "end"));
    EXPECT_FALSE(write_memory(block + 14, "XXX"));
    EXPECT_EQ(read_memory(block + 13, 3), "end");
    for (const Address outside : {block - 1, block + 16, neighbour + 16, 0, -1, INT32_MIN, INT32_MAX})
        EXPECT_FALSE(read_memory(outside, 1)) << outside - block;
    // Adding SIZE_MAX to block + 1 wraps round to block, so an end computed by plain addition
    // would look valid.
    EXPECT_FALSE(read_memory(block + 1, SIZE_MAX));
    EXPECT_FALSE(free_block(block + 1));
    EXPECT_TRUE(free_block(block) && free_block(neighbour));
}

TEST(AddressSpace, AFreedAddressDoesNotReachTheNextBlock)
{
    const Address stale = allocate_block(8).value_or(0);
    ASSERT_TRUE(free_block(stale));
    const Address fresh = allocate_block(8).value_or(0);
    // The stale address must stay dead although a block of the same size was allocated right after
    // the free.
    EXPECT_FALSE(write_memory(stale, "x"));
    EXPECT_FALSE(free_block(stale));
    EXPECT_TRUE(free_block(fresh));
}

TEST(AddressSpace, IsReusedAroundLiveBlocksOnceItIsGoneThrough)
{
    // Twenty rounds ask for 2000 MiB in all, but only 100 MiB is live at a time.
    constexpr std::size_t large = 100 << 20;
    const Address keeper = allocate_block(4).value_or(0);
    write_memory(keeper, "keep");
    for (int round = 0; round < 20; ++round) {
        const Address address = allocate_block(large).value_or(0);
        // A new block must lie wholly above or below the keeper's four bytes.
        EXPECT_TRUE(address > keeper + 4 || address + large < static_cast<std::size_t>(keeper));
        EXPECT_TRUE(write_memory(address + large - 1, "x") && free_block(address));
    }
    EXPECT_EQ(read_memory(keeper, 4), "keep");
    EXPECT_FALSE(allocate_block(INT32_MAX) || allocate_block(SIZE_MAX));
    free_block(keeper);
}

TEST(AddressSpace, AConstantCanOnlyBeRead)
{
    const Address constant = expose_constant("fixed").value_or(0);
    EXPECT_FALSE(write_memory(constant, "x") || free_block(constant));
    EXPECT_EQ(read_memory(constant, 5), "fixed");
}

} // namespace
} // namespace platform
