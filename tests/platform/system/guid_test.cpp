/*
 * Checks that a GUID's 16 bytes and its text in braces convert both ways, with the bytes of the
 * first three groups reversed in print.
 */
#include "platform/system/guid.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(Guid, TheFirstThreeGroupsAreLittleEndian)
{
    const Guid guid{0x00, 0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88, 0x99, 0xAA, 0xBB, 0xCC, 0xDD, 0xEE, 0xFF};
    EXPECT_EQ(guid_text(guid), "{33221100-5544-7766-8899-AABBCCDDEEFF}");
    EXPECT_EQ(parse_guid("{33221100-5544-7766-8899-aabbccddeeff}"), guid);
}

TEST(Guid, OnlyThePrintedFormIsRead)
{
    // The bad texts include a 0 in place of the last dash, which keeps the length right, and a
    // minus sign, which a number parser might accept.
    for (const auto* text : {"", "33221100-5544-7766-8899-AABBCCDDEEFF", "{33221100-5544-7766-8899-AABBCCDDEEFF} ",
                             "{33221100-5544-7766-88990AABBCCDDEEFF}", "{33221100-5544-7766-8899-AABBCCDDEEFG}",
                             "{-3221100-5544-7766-8899-AABBCCDDEEFF}"})
        EXPECT_FALSE(parse_guid(text)) << text;
}

} // namespace
} // namespace platform
