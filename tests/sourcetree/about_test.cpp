/*
 * Opens the about form and checks its centred credits, its quickening timer and the figures it
 * draws at random. Ticks are fired directly, so nothing waits for real time. The random figures
 * can be foretold because the test reseeds the generator and repeats the draws itself.
 */
#include "host/core/random.h"
#include "host/ui/timer.h"
#include "tests/sourcetree/drawing_form_test.h"

namespace tests {
namespace {

class About : public DrawingFormTest {
protected:
    void SetUp() override { open("about"); }
    ui::Timer& timer() const { return find<ui::Timer>(outside, "Timer1"); }
};

TEST_F(About, OpensWithCentredCreditsAndClosesByItsButton)
{
    ASSERT_EQ(picture(outside).width(), 300);
    ASSERT_EQ(picture(outside).height(), 300);
    const ui::Rect ink = ink_of(picture(outside));
    EXPECT_NEAR(ink.left + ink.width / 2.0, 150, 2);
    EXPECT_NEAR(ink.top + ink.height / 2.0, 150, 4);
    EXPECT_NEAR(ink.height, 7 * 18, 8) << "seven lines of 16 pixels";

    press(outside, "closebutton");
    EXPECT_TRUE(form->is_released());
}

TEST_F(About, SpeedsUpToOneFigureInATenthOfASecond)
{
    std::vector<int> intervals;
    for (int tick = 0; tick < 14; ++tick) {
        // Noted before the tick, so the list starts with the opening interval. Each tick takes off
        // 200 until 100 is reached, where it stays.
        intervals.push_back(timer().interval());
        timer().tick();
    }
    EXPECT_THAT(intervals,
                testing::ElementsAre(2300, 2100, 1900, 1700, 1500, 1300, 1100, 900, 700, 500, 300, 100, 100, 100));
    EXPECT_TRUE(timer().enabled());
}

TEST_F(About, DrawsTheFigureThatTheGeneratorDescribes)
{
    int filled = 0;
    for (uint64_t seed = 1; seed <= 30; ++seed) {
        host::seed_random(seed);
        const auto draw = [](int range, int base = 0) { return host::random_whole(range, base); };
        // The nine draws must match the form's in order and range, or every later number shifts.
        // Braces guarantee evaluation from left to right, which function arguments would not.
        const auto [kind, x, y, height, width, pen, red, green, blue] =
            std::array{draw(3, 1), draw(320, -10), draw(320, -10), draw(100, 5), draw(100, 5),
                       draw(4, 1), draw(254),      draw(254),      draw(254)};
        // Where the figure is of kind 3, its last pixel inside x and y has the fill colour. Seeds
        // that put this corner off the 300 by 300 picture are skipped.
        const ui::Point corner{x + width - 1, y + height - 1};
        if (kind != 3 || std::min(corner.x, corner.y) < 0 || std::max(corner.x, corner.y) >= 300)
            continue;
        // Seeded again because the draws above used up the numbers the tick needs.
        host::seed_random(seed);
        timer().tick();
        EXPECT_EQ(picture(outside).colour_at(corner.x, corner.y), host::rgb(red, green, blue));
        ++filled;
    }
    // Guards against passing with almost no seed checked.
    EXPECT_GT(filled, 2);
}

} // namespace
} // namespace tests
