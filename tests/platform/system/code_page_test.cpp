/*
 * Checks conversion between narrow text and UTF-16, where bytes that form no valid UTF-8 are read
 * one by one as Windows-1252.
 */
#include "platform/system/code_page.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using namespace std::literals;

TEST(CodePage, ValidUtf8OfEveryLengthGoesThereAndBack)
{
    // The s suffix keeps the embedded zero byte. The other characters sit at the limits of the
    // one- to four-byte forms.
    const auto text = "a\0\u0080é\u07FF\u0800€\uFFFF\U00010000\U0010FFFF"s;
    EXPECT_EQ(to_wide(text), u"a\0\u0080é\u07FF\u0800€\uFFFF\U00010000\U0010FFFF"s);
    EXPECT_EQ(to_narrow(to_wide(text)), text);
}

TEST(CodePage, BytesOutsideValidSequencesAreWindows1252)
{
    EXPECT_EQ(to_wide("caf\xE9 \x80\x93\x9F\x81"), u"café €“Ÿ\x81");
    EXPECT_EQ(to_wide("é\xE2\x82"), u"éâ‚") << "cut short";
    EXPECT_EQ(to_wide("\xC0\xAF"), u"À¯") << "longer than it needs to be";
    EXPECT_EQ(to_wide("\xED\xA1\xA1"), u"í¡¡") << "a surrogate";
    EXPECT_EQ(to_wide("\xF4\xA1\xA1\xA1"), u"ô¡¡¡") << "beyond Unicode";
}

TEST(CodePage, HalfASurrogatePairIsReplaced)
{
    // The three halves are a low one alone, a high one before an ordinary character and a high one
    // at the end of the text.
    EXPECT_EQ(to_narrow(u"\xDC00-\xD800-\xD800"), "\uFFFD-\uFFFD-\uFFFD");
}

} // namespace
} // namespace platform
