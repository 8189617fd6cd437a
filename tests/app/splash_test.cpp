/*
 * Opens the splash form twice, closes one copy by a click on its picture and the other by a tick
 * of its timer, and checks after each which forms remain.
 */
#include "sourcetree/splash.h"

#include "tests/support/gtest/host_test.h"

namespace {

using Splash = tests::HostTest;

TEST_F(Splash, FitsItsPictureNamesTheProgramAndGoesAtAClickOrItsTime)
{
    const auto clicked = std::dynamic_pointer_cast<forms::splash>(ui::open_form("splash"));
    const auto left_alone = std::dynamic_pointer_cast<forms::splash>(ui::open_form("splash"));
    ui::Image& picture = clicked->Ccimage1.Image1;
    EXPECT_FALSE(picture.shown_picture().empty());
    EXPECT_EQ(clicked->width.get(), picture.width.get());

    picture.MouseMove({});
    EXPECT_EQ(host::status_text(), "Penwick Drawing And Scripting Program");
    picture.Click();
    // Only the clicked copy has gone, leaving the other for the timer.
    EXPECT_THAT(ui::open_forms(), testing::ElementsAre(left_alone));

    EXPECT_EQ(left_alone->Timer1.interval(), 5000);
    left_alone->Timer1.tick();
    EXPECT_TRUE(ui::open_forms().empty());
}

} // namespace
