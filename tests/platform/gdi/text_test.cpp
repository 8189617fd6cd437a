/*
 * Checks text drawing and measuring against each other and against known letter sizes. A drawing
 * is reduced to its Ink, so two drawings count as equal when bounds, pixel count and grey count
 * agree, not pixel by pixel. The sums with cell hold for Courier New at 30 pixels, where n
 * characters on a line measure n * 18 + 10. Font, format and graphics settings stay in force until
 * changed, so later lines of a test build on earlier ones, while each test starts with a fresh
 * sheet.
 */
#include "tests/platform/gdi/sheet.h"

namespace gdi {
namespace {

constexpr int no_wrap = GDIPLUS_StringFormatFlags_StringFormatFlagsNoWrap;
constexpr int no_clip = GDIPLUS_StringFormatFlags_StringFormatFlagsNoClip;
constexpr int line_limit = GDIPLUS_StringFormatFlags_StringFormatFlagsLineLimit;
constexpr int trailing_spaces = GDIPLUS_StringFormatFlags_StringFormatFlagsMeasureTrailingSpaces;

/// Every character of Courier New is 0.6 em wide, so at 30 pixels one takes 18, and the padding 5 at each side.
constexpr double cell = 18;
constexpr double line_spacing = 33.98;

Rect room_for(double characters, double lines)
{
    // Besides the padding of 10, half a pixel keeps rounding from pushing out the last character,
    // and is too little to admit another.
    return {20, 10, characters * cell + 10.5, lines * line_spacing};
}

std::string repeated(std::string_view text, int times)
{
    std::string all;
    while (times-- > 0)
        all += text;
    return all;
}

struct Text : testing::Test, Sheet {
    Text() : Sheet({300, 200}) { use("Courier New", 30); }

    void use(std::string_view family, double size, int style = GDIPLUS_FontStyle_FontStyleRegular)
    {
        font = create_font(family, size, style, GDIPLUS_Unit_UnitPixel).value;
    }

    // A side of 0 sets no limit, so the default rectangle draws from the corner unbounded. Taking
    // the ink clears the sheet, which keeps one drawing out of the next.
    Ink drawn(std::string_view text, Rect rect = {})
    {
        EXPECT_EQ(draw_string(graphics, text, font, rect, format, brush), ok);
        return take_ink();
    }

    TextExtent measured(std::string_view text, Rect rect = {})
    {
        const auto extent = measure_string(graphics, text, font, rect, format);
        EXPECT_TRUE(extent.ok());
        return extent.value;
    }

    Handle font = 0;
};

TEST_F(Text, TheSizeIsTheEmAndASixthOfItIsPadding)
{
    const TextExtent extent = measured("Hello", {20, 10});
    EXPECT_EQ(std::pair(extent.box.x, extent.box.y), std::pair(20.0, 10.0));
    EXPECT_NEAR(extent.box.width, 5 * cell + 10, 0.2);
    EXPECT_NEAR(extent.box.height, line_spacing, 0.05);
    EXPECT_DOUBLE_EQ(font_height(font, graphics).value, extent.box.height);

    // A capital of Arial is 0.69 em high, fitted to the grid or not, and far beyond the sizes that Qt caches.
    for (const double size : {12.0, 30.5, 150.0, 280.0}) {
        use("Arial", size);
        // Moving up by a fifth of an em takes the blank above the capital off the sheet, so that
        // even at 280 pixels the letter, 193 high, fits into 200 rows.
        const Ink ink = drawn("H", {0, -size / 5});
        EXPECT_NEAR(ink.bottom - ink.top + 1, 0.69 * size, 1.5);
        EXPECT_NEAR(ink.left, (1 / 6.0 + 0.08) * size, 1.5);
    }
}

TEST_F(Text, DrawingAndMeasuringAgreeInEveryFormat)
{
    use("Arial", 16);
    const Rect rect{90, 70, 120, 45};
    for (const std::string_view text : {"HH HH", "HH HHHH HHH HHHHHHHHHHHHHH H\r\nHH"})
        for (const int flags : {0, no_wrap, no_clip, no_wrap | no_clip, line_limit})
            for (int trimming = 0; trimming <= GDIPLUS_StringTrimming_StringTrimmingEllipsisPath; ++trimming)
                for (int alignments = 0; alignments < 3; ++alignments) {
                    // Trimming has six values, so shifting the line alignment by it meets all nine
                    // pairs of alignments without another loop.
                    SCOPED_TRACE(testing::Message() << text << ", " << flags << ", " << trimming << ", " << alignments);
                    set(format, FormatSetting::flags, flags);
                    set(format, FormatSetting::trimming, trimming);
                    set(format, FormatSetting::alignment, alignments);
                    set(format, FormatSetting::line_alignment, (alignments + trimming) % 3);
                    const Rect box = measured(text, rect).box;
                    const Ink ink = drawn(text, rect);
                    // Unwrapped text can be wider than the sheet, which holds no ink beyond its
                    // edges, so the box is cut to 0 and 300 before comparing.
                    const double right = std::min(box.x + box.width, 300.0);
                    // Ink may start from half a pixel outside the box to 6.5 inside it; the
                    // padding alone is 16 / 6 = 2.7.
                    EXPECT_NEAR(ink.left - std::max(box.x, 0.0), 3, 3.5);
                    EXPECT_NEAR(right - (ink.right + 1), 3, 3.5);
                    EXPECT_NEAR(ink.top - box.y, 4, 4.5);
                    EXPECT_NEAR(box.y + box.height - (ink.bottom + 1), 4, 4.5);
                }
}

TEST_F(Text, AlignmentsPlaceTheTextInItsRectangle)
{
    // The text measures 2 * 18 + 10 = 46 by 34, which leaves 200 across and 100 down. Each
    // alignment step therefore moves the box by 100 or 50.
    const Rect rect{10, 20, 246, 134};
    for (const int across : {0, 1, 2})
        for (const int down : {0, 1, 2}) {
            set(format, FormatSetting::alignment, across);
            set(format, FormatSetting::line_alignment, down);
            const Rect box = measured("ab", rect).box;
            EXPECT_NEAR(box.x, 10 + across * 100, 0.2);
            EXPECT_NEAR(box.y, 20 + down * 50, 0.2);
        }
    set(format, FormatSetting::flags, GDIPLUS_StringFormatFlags_StringFormatFlagsDirectionRightToLeft);
    // Alignment is still 2, the far end, from the loop. From right to left the far end is the left
    // edge, so x is 10 and not 210.
    EXPECT_NEAR(measured("ab", rect).box.x, 10, 0.2);
}

TEST_F(Text, LinesBreakAtBreaksAtWordsAndInsideLongWords)
{
    // With room for five characters, a pair of \r and \n in either order is one break, and a break
    // at the very end opens no new line. Trailing spaces do not wrap. A line may end after a
    // hyphen, as in "ab-", "cdef-", "ghi", and a word of 11 characters is cut into 5 + 5 + 1.
    for (const auto& [text, lines] : {std::pair("", 0),
                                      {"a\rb", 2},
                                      {"a\nb", 2},
                                      {"a\r\nb", 2},
                                      {"a\n\rb", 2},
                                      {"a\n\nb", 3},
                                      {"a\n\r\n\rb", 3},
                                      {"a\r\n", 1},
                                      {"abcde", 1},
                                      {"abcde      ", 1},
                                      {"abcde fghij", 2},
                                      {"abc def g", 2},
                                      {"abc def ghi", 3},
                                      {"ab-cdef-ghi", 3},
                                      {"abcdefghijk", 3}}) {
        const TextExtent extent = measured(text, room_for(5, 10));
        EXPECT_EQ(extent.lines, lines) << text;
        EXPECT_EQ(extent.code_points, std::ssize(std::string_view(text))) << text;
    }
    // A line takes at least one character even where none fits, and the height of 0 does not limit
    // the lines.
    EXPECT_EQ(measured("abc", {0, 0, 1, 0}).lines, 3);
}

TEST_F(Text, TrimmingKeepsWhatFits)
{
    // The text has 17 characters for 10 cells. The last number counts characters of the text
    // itself, without the ellipsis: "one t…/end" fills 10 cells but keeps 5 + 4 = 9.
    for (const auto& [trimming, shown, fitted] :
         {std::tuple(GDIPLUS_StringTrimming_StringTrimmingCharacter, "one two th", 10),
          {GDIPLUS_StringTrimming_StringTrimmingWord, "one two", 7},
          {GDIPLUS_StringTrimming_StringTrimmingEllipsisCharacter, "one two t…", 9},
          {GDIPLUS_StringTrimming_StringTrimmingEllipsisWord, "one two…", 7},
          {GDIPLUS_StringTrimming_StringTrimmingEllipsisPath, "one t…/end", 9}})
        for (const int flags : {0, no_wrap}) {
            SCOPED_TRACE(shown);
            set(format, FormatSetting::trimming, trimming);
            set(format, FormatSetting::flags, flags);
            // The expected text gets 12 cells so that it is not trimmed itself; both rectangles
            // start at the same point, so the ink can be compared.
            EXPECT_EQ(drawn("one two three/end", room_for(10, 1)), drawn(shown, room_for(12, 1)));
            EXPECT_EQ(measured("one two three/end", room_for(10, 1)).code_points, fitted);
        }
    set(format, FormatSetting::trimming, GDIPLUS_StringTrimming_StringTrimmingEllipsisWord);
    // The second line does not fit into 1.5 lines and is dropped, and the ellipsis marks that
    // although "one" had room to spare.
    EXPECT_EQ(drawn("one\ntwo", room_for(10, 1.5)), drawn("one…", room_for(10, 1)));
}

TEST_F(Text, FlagsClipLimitAndCountSpaces)
{
    const Rect rect = room_for(3.5, 1.5);
    set(format, FormatSetting::trimming, GDIPLUS_StringTrimming_StringTrimmingNone);
    set(format, FormatSetting::flags, no_wrap);
    const Ink clipped = drawn("______\nHHH\nHHH", rect);
    // The rectangle ends at x = 20 + 73.5 = 93.5 and y = 10 + 50.97 = 60.97, so column 93 and row
    // 60 are the last it touches.
    EXPECT_EQ(std::pair(clipped.right, clipped.bottom), std::pair(93, 60));
    set(format, FormatSetting::flags, no_wrap | no_clip);
    const Ink whole = drawn("______\nHHH\nHHH", rect);
    EXPECT_NEAR(whole.right, 25 + 6 * cell, 1);
    // Ink this low belongs to the third line, so nothing was dropped.
    EXPECT_GT(whole.bottom, 10 + 2.5 * line_spacing);
    set(format, FormatSetting::flags, line_limit);
    EXPECT_EQ(measured("a\nb", rect).lines, 1);

    const double bare = measured("a   ").box.width;
    set(format, FormatSetting::flags, trailing_spaces);
    EXPECT_NEAR(measured("a   ").box.width - bare, 3 * cell, 0.2);
}

TEST_F(Text, ATextFitsTheBoxMeasuredForIt)
{
    for (int hint = 0; hint <= GDIPLUS_TextRenderingHint_TextRenderingHintClearTypeGridFit; ++hint) {
        set(graphics, GraphicsSetting::text_rendering_hint, hint);
        use("Times New Roman", 13.7);
        const std::string_view text = "Grüße, 日本語\tمرحبا بالعالم\r\ne\u0301 \U0001D400";
        const TextExtent free = measured(text);
        const TextExtent boxed = measured(text, free.box);
        // The box must hold the text it was measured for without a new wrap. Code points are
        // counted, not bytes: the combining accent and the letter beyond the 16-bit range are one
        // each, and \r\n is two.
        EXPECT_EQ(std::pair(boxed.lines, boxed.code_points), std::pair(2, 30)) << hint;
        EXPECT_NEAR(drawn(text, free.box).right, free.box.width - 3, 3) << hint;
    }
}

TEST_F(Text, OnlyTheSingleBitHintsDrawWithoutGrey)
{
    for (const double size : {11.0, 11.5, 100.0, 400.0})
        for (int hint = 0; hint <= GDIPLUS_TextRenderingHint_TextRenderingHintClearTypeGridFit; ++hint) {
            use("Arial", size);
            set(graphics, GraphicsSetting::text_rendering_hint, hint);
            const Ink ink = drawn("Wave\n日");
            // An empty drawing has no grey either and would pass for a single bit one.
            EXPECT_GT(ink.count, 0);
            EXPECT_EQ(ink.grey == 0, hint == 1 || hint == 2) << "size " << size << ", hint " << hint;
        }
}

TEST_F(Text, StylesShow)
{
    const auto styled = [&](int style) {
        use("Arial", 40, style);
        // The letters have no descender, so an underline lowers the bottom, and the gap between
        // them lets a strikeout add ink of its own.
        return drawn("I  I");
    };
    const Ink regular = styled(GDIPLUS_FontStyle_FontStyleRegular);
    EXPECT_GT(styled(GDIPLUS_FontStyle_FontStyleBold).count, regular.count * 1.15);
    EXPECT_GT(styled(GDIPLUS_FontStyle_FontStyleItalic).right, regular.right + 1);
    EXPECT_GT(styled(GDIPLUS_FontStyle_FontStyleUnderline).bottom, regular.bottom + 1);
    const Ink struck = styled(GDIPLUS_FontStyle_FontStyleStrikeout);
    EXPECT_EQ(struck.bottom, regular.bottom);
    EXPECT_GT(struck.count, regular.count + 30);
}

TEST_F(Text, OddBytesAreDrawnAsWindows1252OrNotAtAll)
{
    EXPECT_EQ(drawn("\x80 caf\xE9"), drawn("€ café"));
    // The length is given because the text holds a zero byte, at which a plain literal would end.
    EXPECT_EQ(drawn(std::string("a\0\1b", 4)), drawn("ab"));
    // The tab leads to column 8, so after two letters it is worth six spaces.
    EXPECT_EQ(drawn("ab\tc"), drawn("ab      c"));
}

TEST_F(Text, HugeTextsCostOnlyWhatIsSeen)
{
    set(format, FormatSetting::trimming, GDIPLUS_StringTrimming_StringTrimmingNone);
    set(format, FormatSetting::flags, no_wrap);
    set(graphics, GraphicsSetting::text_rendering_hint, GDIPLUS_TextRenderingHint_TextRenderingHintSingleBitPerPixel);
    for (const int alignment : {0, 1, 2}) {
        set(format, FormatSetting::alignment, alignment);
        // Both counts are even, so centring cuts the letters at the same place: (20 - 9) / 2 = 5.5
        // cells hang over on each side, or 1,499,995.5 for the long text.
        EXPECT_EQ(drawn(std::string(3'000'000, 'x'), room_for(9, 1)), drawn(std::string(20, 'x'), room_for(9, 1)));
    }
    set(format, FormatSetting::flags, no_clip);
    // Now the text wraps at a width of 1, so most of these units make about 100,000 lines, while
    // the accents all pile up on one letter. The leading "x" ensures that there is ink to find.
    for (const std::string_view unit : {"x", " x", "\n", "\u0301", "بب ", "\t"}) {
        const std::string text = "x" + repeated(unit, 100'000);
        EXPECT_GT(drawn(text, {50, 0, 1, 1e300}).count, 0);
        EXPECT_GE(measured(text, {50, 0, 1, 1e300}).code_points, 100'001);
    }
}

TEST_F(Text, NoMixOfExtremesBreaksIt)
{
    // The largest position plus the largest side overflows even a double to infinity, and negative
    // sides occur too; drawing must still report success.
    constexpr double extremes[] = {-1.7e308, -4e4, 0, 1e-300, 50, 1e9, 1.7e308};
    set(format, FormatSetting::trimming, GDIPLUS_StringTrimming_StringTrimmingEllipsisPath);
    set(format, FormatSetting::alignment, GDIPLUS_StringAlignment_StringAlignmentCenter);
    set(format, FormatSetting::line_alignment, GDIPLUS_StringAlignment_StringAlignmentCenter);
    set(format, FormatSetting::flags, no_clip);
    for (const double size : {1e-300, 0.6, 12.0, 100'000.0}) {
        use("Arial", size, GDIPLUS_FontStyle_FontStyleUnderline);
        for (const double position : extremes)
            for (const double side : extremes)
                ASSERT_EQ(
                    draw_string(graphics, "One/two مرحبا\nend", font, {position, position, side, side}, format, brush),
                    ok);
    }
    use("Arial", 1e300);
    EXPECT_EQ(draw_string(graphics, "x", font, {}, format, brush), GDIPLUS_Status_ValueOverflow);
    // The font is still the oversized one, yet the status is that of a bad parameter, here the
    // rectangle.
    EXPECT_EQ(measure_string(graphics, "x", font, {not_a_number}, format).status, refused);
}

TEST(Fonts, AFamilyIsInstalledOrHasATwin)
{
    const auto names = installed_font_families();
    for (const char* name : {"Arial", "Courier New", "Times New Roman", "Liberation Serif"})
        EXPECT_EQ(std::ranges::count(names, name), 1) << name;
    for (const std::string& name : names)
        EXPECT_TRUE(create_font_family(name).ok()) << name;

    const Handle family = create_font_family("tImEs new roman").value;
    for (const int style : {0, 1, 2, 3, 4, 8})
        EXPECT_TRUE(is_style_available(family, style).value) << style;
    // A name that is not a family does not fall back to some other font: a generic name and a list
    // are treated like an unknown one.
    for (const char* name : {"", "No Such Font", "sans-serif", "Arial,Courier New"})
        EXPECT_EQ(create_font(name, 12, 0, GDIPLUS_Unit_UnitPixel).status, GDIPLUS_Status_FontFamilyNotFound) << name;
    for (const double size : {0.0, -1.0, not_a_number})
        EXPECT_EQ(create_font("Arial", size, 0, GDIPLUS_Unit_UnitPixel).status, refused) << size;
}

TEST_F(Text, SizesFollowTheUnitAndThePage)
{
    const Ink in_pixels = drawn("Ab", {10, 10});
    // At 96 dots per inch, 22.5 points are 22.5 * 96 / 72 = 30 pixels.
    font = create_font("Courier New", 22.5, 0, GDIPLUS_Unit_UnitPoint).value;
    EXPECT_EQ(drawn("Ab", {10, 10}), in_pixels);
    use("Courier New", 15);
    set(graphics, GraphicsSetting::page_scale, 2);
    // The page scale doubles the font of 15 pixels as well as the position, while measuring
    // answers in page units, hence half the line spacing below.
    EXPECT_EQ(drawn("Ab", {5, 5}), in_pixels);
    EXPECT_NEAR(measured("Ab").box.height, line_spacing / 2, 0.05);
}

} // namespace
} // namespace gdi
