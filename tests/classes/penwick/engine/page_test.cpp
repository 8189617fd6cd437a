// Where the ink is on the saved pages. Texts are compared with each other, so that a font update breaks nothing.
#include "tests/classes/penwick/engine/engine_test.h"

namespace {

using tests::Box;
using tests::SavedPage;

struct Page : tests::EngineTest {
    /// A text in a field 300 wide and 80 high, which by its height has the size 40.
    SavedPage text(std::string_view type, const std::string& lines)
    {
        // The field covers the columns 50 to 349 and the rows 60 to 139. The numbers expected for
        // texts below are derived from these edges.
        return render(field("text", type, "50,60,300,80", lines));
    }

    // NOLINTNEXTLINE(bugprone-unchecked-optional-access): a blank page is meant to throw, and fail the test.
    Box label_ink(const std::string& lines) { return text("clabel", "FIELDVALUE=HH|" + lines).ink().value(); }
};

TEST_F(Page, LinesAreScaledToTheBitmap)
{
    // Both edges of a Box belong to it: x 10 and width 30 end at 39. A vertical line is centred on
    // its x, so width 3 at 10 covers 9 to 11. The bitmap is 400 by 200, so a page of 100 by 100
    // units scales by 4 across and 2 down: 10.3 becomes 41, 30 becomes 120 and y 20 becomes 40.
    // Half a unit still gives one row, and what sticks out is clipped at 0 and 399.
    const std::pair<std::string, Box> cases[] = {
        {field("a", "hline", "10,20,30,0.5"), {10, 20, 39, 20}},
        {field("a", "vline", "10,20,3,30"), {9, 20, 11, 49}},
        {field("a", "vline", "10,20,5,1"), {8, 20, 12, 20}},
        {"SHSIZE=100|SVSIZE=100|" + field("a", "hline", "10.3,20,30,0.5"), {41, 40, 160, 40}},
        {field("a", "hline", "-50,0,100000,1"), {0, 0, 399, 0}},
    };
    for (const auto& [lines, box] : cases)
        EXPECT_EQ(render(lines).ink(), box) << lines;
}

TEST_F(Page, TakesItsColoursFromTheScript)
{
    ASSERT_EQ(run("BITMAP=20,30|SVSIZE=20|SHSIZE=30|MYFONTCOLOR=255,0,1|NEWPAGE|NEWPAGE|"
                  + field("a", "hline", "0,5,9,1")
                  + "PAGE=1|PRINTPAGE|BACKGROUNDCOLOR=255|PAGE=2|PRINTPAGE|BACKGROUNDCOLOR=0,0,200"),
              0);
    const SavedPage first(pages[1]);
    EXPECT_EQ(std::tuple(first.width(), first.height(), first.dots_per_metre()), std::tuple(30, 20, 7874));
    EXPECT_EQ(first.pixel(4, 5), 0xFF0001U);
    // Page 1 is printed before the script names a background, and takes the one named last: 200 is
    // C8.
    EXPECT_EQ(first.pixel(4, 6), 0x0000C8U) << "the last background of the script";
    // A single number holds red in its lowest byte, so 255 is pure red. Page 2 was printed while
    // it was in force, so the later blue does not reach it.
    EXPECT_EQ(SavedPage(pages[2]).pixel(4, 6), 0xFF0000U);
}

TEST_F(Page, TextIsAlignedInItsFieldAndCutOffAtItsEdges)
{
    // The numbers below come from the field: 57 and 342 lie just inside its edges 50 and 350, 200
    // is the middle across and 100 the middle down. Of two alignments the later one counts, and a
    // word in capitals is not recognised.
    const Box left = label_ink("");
    const Box centre = label_ink("FIELDEXTRAVALUE=right, center");
    EXPECT_NEAR(left.left, 57, 3);
    EXPECT_NEAR((left.top + left.bottom) / 2.0, 100, 3);
    EXPECT_NEAR((centre.left + centre.right) / 2.0, 200, 2);
    EXPECT_NEAR(label_ink("FIELDEXTRAVALUE=right").right, 342, 3);
    EXPECT_EQ(label_ink("FIELDEXTRAVALUE=RIGHT"), left);

    // The second FIELDVALUE replaces the HH given first. Ink beyond 300 but not beyond 350 shows a
    // text cut at the edge, and the unchanged height shows that it was not wrapped.
    const Box overlong = label_ink("FIELDVALUE=HH HH HH HH HH HH HH HH");
    EXPECT_THAT(overlong.right, testing::AllOf(testing::Gt(300), testing::Lt(350)));
    EXPECT_EQ(overlong.height(), left.height());
}

TEST_F(Page, TextHasTheLargerOfItsTwoSizes)
{
    // A percentage is taken of the height 80, so 25 gives 20. The size 30 beats that, but a
    // field's own fontsize=10 replaces the 30 and loses against 20. A percentage of 0 counts as
    // none and gives the usual half, 40.
    const std::pair<const char*, int> cases[] = {
        {"MYFONTPERCENT=25", 20},
        {"MYFONTPERCENT=25|MYFONTSIZE=30", 30},
        {"MYFONTPERCENT=25|MYFONTSIZE=30|FIELDEXTRAVALUE=fontsize=10", 20},
        {"MYFONTPERCENT=0|FIELDEXTRAVALUE1=fontpercent=0", 40},
        {"FIELDEXTRAVALUE1=valign=top; fontpercent=75;fontcolor=255", 60},
    };
    for (const auto& [lines, size] : cases) {
        // One percent of 80 is less than 1, so the size alone decides in this reference text. Its
        // height is checked as well, or two equally wrong texts would pass as equal.
        const auto by_size = label_ink(fmt::format("MYFONTPERCENT=1|FIELDEXTRAVALUE=fontsize={}", size));
        EXPECT_NEAR(by_size.height(), size * 0.66, 2);
        EXPECT_EQ(label_ink(lines), by_size) << lines;
    }
}

TEST_F(Page, AFieldsOwnFontHoldsOverTheJobs)
{
    EXPECT_EQ(label_ink("MYFONTSTYLE=underline|FIELDEXTRAVALUE=fontbold=no"), label_ink("MYFONTSTYLE=1"));
    EXPECT_EQ(label_ink("MYFONTNAME=Arial|FIELDEXTRAVALUE=font=Courier New"), label_ink("MYFONTNAME=Courier New"));
    // Without these two lines the test would also pass if styles and font names had no effect at
    // all.
    EXPECT_NE(label_ink("MYFONTSTYLE=1"), label_ink(""));
    EXPECT_NE(label_ink("MYFONTNAME=Courier New"), label_ink(""));
}

TEST_F(Page, TheTypeDecidesWhatTextIsDrawn)
{
    // The value holds a comma and an alignment word on purpose: in FIELDVALUE they are plain text.
    // A comment draws its extra value instead, where quotes are needed to keep the two together.
    const auto label = text("clabel", "FIELDVALUE=a, right");
    EXPECT_EQ(text("singlelineeditbox", "FIELDVALUE=a, right"), label);
    EXPECT_EQ(text("comment", R"(FIELDVALUE=unseen|FIELDEXTRAVALUE=" a, right ")"), label);
    EXPECT_EQ(text("comment", "FIELDVALUE=unseen").ink(), std::nullopt);
    EXPECT_EQ(text("Clabel", "FIELDVALUE=unseen").ink(), std::nullopt);
}

TEST_F(Page, LinesOfTextShareTheFieldsHeight)
{
    // Two lines share the height 80, which leaves 40 for each and so the size 20. The ink is 36
    // high: about 23 from line to line and 13 for the letter H.
    const auto two = text("multilineeditbox", "FIELDVALUE=H/mH|FIELDEXTRAVALUE=2");
    EXPECT_NEAR(two.ink().value().top, 65, 3);
    EXPECT_NEAR(two.ink().value().height(), 36, 2) << "two lines of the size 20";
    // A line beyond the given count is left out. With no count, or 0, the lines of the text are
    // counted: /m, /j and the pair /m/j each make one break, and a break at the end adds no line.
    for (const char* same : {"FIELDVALUE=H/mH/mH|FIELDEXTRAVALUE=2", "FIELDVALUE=H/mH", "FIELDVALUE=H/m/jH/m",
                             "FIELDVALUE=H/jH|FIELDEXTRAVALUE=0"})
        EXPECT_EQ(text("multilineeditbox", same), two) << same;
}

TEST_F(Page, ACheckBoxFillsThePlaceOfItsChoice)
{
    const auto choose = [&](const std::string& choice) {
        // The value 2 picks the field named planvalue2, whatever its case, and fills its
        // rectangle. Choice 1 draws nothing because its field lacks the word fill, 3 has no field,
        // and 4 has one but lies beyond the three choices.
        return render(field("plan", "checkbox", "0,0,9,9", "FIELDEXTRAVALUE=3|FIELDVALUE=" + choice)
                      + field("planvalue1", "mark", "10,10,5,5")
                      + field("PlanValue2", "mark", "20,30,12,7", "FIELDEXTRAVALUE=fill")
                      + field("planvalue4", "mark", "40,10,5,5", "FIELDEXTRAVALUE=fill"))
            .ink();
    };
    EXPECT_EQ(choose("2"), (Box{20, 30, 31, 36}));
    for (const char* none : {"0", "1", "3", "4"})
        EXPECT_EQ(choose(none), std::nullopt) << none;
}

TEST_F(Page, AnyMeasureIsClippedOrFailsItsField)
{
    // 3000000000 exceeds a signed 32-bit integer, 300 nines still fit a double, and 400 nines do
    // not.
    const std::string extremes[] = {"-5", "0", "3000000000", std::string(300, '9'), '-' + std::string(400, '9')};
    for (const char* type : {"clabel", "multilineeditbox", "hline", "vline", "checkbox"}) {
        for (const auto& extreme : extremes) {
            for (const char* line : {"FIELDCOORDX=", "FIELDCOORDY=", "FIELDWIDTH=", "FIELDHEIGHT=", "FIELDEXTRAVALUE=",
                                     "MYFONTSIZE=", "MYFONTSTYLE=", "MYFONTCOLOR="}) {
                // The extreme comes after the field's ordinary lines and so replaces what they
                // set.
                const int code = run(page_of(field("a", type, "5,5,50,20", "FIELDVALUE=1|" + (line + extreme))));
                // Deleting the page proves that a successful job wrote it, and keeps it from
                // passing for the page of the next round. A failed job must blame the field.
                EXPECT_TRUE(code == 0 ? host::delete_file(pages[1].text())
                                      : status_text().starts_with(" Script Error - Field a, "))
                    << type << ' ' << line << extreme;
            }
        }
    }
    EXPECT_NE(text("multilineeditbox", "FIELDVALUE=" + std::string(3'000'000, 'H')).ink(), std::nullopt);
}

TEST_F(Page, TheSamplesRenderWithinTheirMargins)
{
    const std::pair<const char*, size_t> samples[] = {{"hello.txt", 1}, {"invoice.txt", 1}, {"membership-form.txt", 3}};
    for (const auto& [sample, page_count] : samples) {
        ASSERT_TRUE(engine->action(pages, sample)) << sample;
        ASSERT_EQ(pages.size(), page_count);
        for (const auto& file : pages) {
            const Box ink = SavedPage(file).ink().value();
            // Besides keeping off the edges, the ink must be more than 700 wide, so a page with
            // only a stray mark on it fails.
            EXPECT_TRUE(ink.left > 100 && ink.top > 100 && ink.right < 1600 && ink.bottom < 2100) << sample;
            EXPECT_GT(ink.width(), 700) << sample;
        }
    }
}

} // namespace
