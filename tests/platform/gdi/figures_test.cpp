#include "tests/platform/gdi/sheet.h"

namespace gdi {
namespace {

constexpr int smoothing_modes[] = {GDIPLUS_SmoothingMode_SmoothingModeNone,
                                   GDIPLUS_SmoothingMode_SmoothingModeHighQuality};

struct Figures : testing::Test, Sheet {
    Ink line(Point from, Point to)
    {
        EXPECT_EQ(draw_line(graphics, pen, from, to), ok);
        return take_ink();
    }

    Ink outline(Rect rect)
    {
        EXPECT_EQ(draw_rectangle(graphics, pen, rect), ok);
        return take_ink();
    }

    Ink filled(Rect rect)
    {
        EXPECT_EQ(fill_rectangle(graphics, brush, rect), ok);
        return take_ink();
    }
};

TEST_F(Figures, WholeCoordinatesNamePixelsWithOrWithoutSmoothing)
{
    for (const int mode : smoothing_modes) {
        set(graphics, GraphicsSetting::smoothing_mode, mode);
        for (const auto& [width, before, after] : {std::tuple(0, 0, 0), {1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {6, 3, 2}}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", width " << width);
            set(pen, PenSetting::width, width);
            EXPECT_EQ(line({10, 20}, {30, 20}), Ink::block(10, 20 - before, 30, 20 + after));
            EXPECT_EQ(line({20, 30}, {20, 10}), Ink::block(20 - before, 10, 20 + after, 30));
            const int ring = 2 * (30 + 20) * std::max(width, 1);
            EXPECT_EQ(outline({10, 20, 30, 20}), (Ink{10 - before, 20 - before, 40 + after, 40 + after, ring}));
        }
        set(pen, PenSetting::width, 1);
        EXPECT_EQ(line({7, 8}, {7, 8}), Ink::block(7, 8, 7, 8));
        EXPECT_EQ(filled({10, 20, 30, 5}), Ink::block(10, 20, 39, 24));
        EXPECT_EQ(filled({10, 20, -5, 5}), Ink{});
        EXPECT_EQ(outline({10, 20, 5, -5}), Ink{});
    }
}

TEST_F(Figures, ASlantedLineHasOnePixelAStepAndBothEnds)
{
    for (int dx = -12; dx <= 12; dx += 3)
        for (int dy = -14; dy <= 14; dy += 2) {
            SCOPED_TRACE(testing::Message() << dx << ", " << dy);
            draw_line(graphics, pen, {50, 50}, {50.0 + dx, 50.0 + dy});
            EXPECT_EQ(at(50, 50), black);
            EXPECT_EQ(at(50 + dx, 50 + dy), black);
            EXPECT_EQ(take_ink().count, std::max(std::abs(dx), std::abs(dy)) + 1);
        }
}

TEST_F(Figures, SettingsChangeTheDrawing)
{
    set(graphics, GraphicsSetting::smoothing_mode, GDIPLUS_SmoothingMode_SmoothingModeAntiAlias);
    EXPECT_GT(line({10, 10}, {60, 30}).grey, 50);

    set(graphics, GraphicsSetting::pixel_offset_mode, GDIPLUS_PixelOffsetMode_PixelOffsetModeHalf);
    const Ink straddling = line({10, 20}, {30, 20});
    EXPECT_EQ(std::tuple(straddling.top, straddling.bottom, straddling.grey), std::tuple(19, 20, straddling.count));
    set(graphics, GraphicsSetting::smoothing_mode, GDIPLUS_SmoothingMode_SmoothingModeNone);
    EXPECT_EQ(line({10, 20}, {30, 20}), Ink::block(9, 19, 29, 19));
    set(graphics, GraphicsSetting::pixel_offset_mode, GDIPLUS_PixelOffsetMode_PixelOffsetModeNone);

    set(graphics, GraphicsSetting::page_scale, 3);
    EXPECT_EQ(filled({1, 2, 10, 5}), Ink::block(3, 6, 32, 20));
    EXPECT_EQ(line({2, 10}, {10, 10}), Ink::block(6, 29, 30, 31));
    set(graphics, GraphicsSetting::page_scale, 1);
    set(graphics, GraphicsSetting::page_unit, GDIPLUS_Unit_UnitInch);
    EXPECT_EQ(filled({0.25, 0, 0.5, 0.125}), Ink::block(24, 0, 71, 11));
    EXPECT_EQ(line({0, 0.5}, {0.5, 0.5}), Ink::block(0, 48, 48, 48));
}

TEST_F(Figures, TranslucentInkBlendsOnceOrReplaces)
{
    set(pen, PenSetting::colour, 0x80000000);
    set(pen, PenSetting::width, 9);
    draw_rectangle(graphics, pen, {20, 20, 40, 40});
    EXPECT_EQ(at(40, 20), 0xFF7F7F7F);
    EXPECT_EQ(at(22, 22), 0xFF7F7F7F) << "where two sides overlap";
    set(graphics, GraphicsSetting::compositing_mode, GDIPLUS_Compositingmode_compositingmodesourcecopy);
    set_brush_colour(brush, 0x80FF0000);
    fill_rectangle(graphics, brush, {0, 0, 5, 5});
    EXPECT_EQ(at(2, 2), 0x80FF0000);
}

TEST_F(Figures, EachEndHasItsOwnCap)
{
    set(pen, PenSetting::width, 10);
    const int flat = line({30, 50}, {69, 50}).count;
    // The cap, how far it reaches along and across the line, and the area that it adds.
    for (const auto& [cap, along, across, area] : {std::tuple(GDIPLUS_LineCap_LineCapSquare, 5, 5, 50),
                                                   {GDIPLUS_LineCap_LineCapRound, 5, 5, 39},
                                                   {GDIPLUS_LineCap_LineCapTriangle, 5, 5, 25},
                                                   {GDIPLUS_LineCap_LineCapNoAnchor, 0, 5, 0},
                                                   {GDIPLUS_LineCap_LineCapSquareAnchor, 7, 7, 126},
                                                   {GDIPLUS_LineCap_LineCapRoundAnchor, 10, 10, 218},
                                                   {GDIPLUS_LineCap_LineCapDiamondAnchor, 10, 10, 125},
                                                   {GDIPLUS_LineCap_LineCapArrowAnchor, 8, 9, 87}}) {
        SCOPED_TRACE(cap);
        set(pen, PenSetting::end_cap, cap);
        const Ink ink = line({30, 50}, {69, 50});
        EXPECT_EQ(ink.left, 30);
        EXPECT_NEAR(ink.right, 69 + along, 1);
        EXPECT_NEAR(ink.top, 50 - across, 1);
        EXPECT_NEAR(ink.count - flat, area, 12);
    }
}

TEST_F(Figures, DashesFollowTheStyleAndTheOffset)
{
    for (const auto& [style, offset, expected] : {std::tuple(GDIPLUS_Dashstyle_dashstyledash, 0, "### ### ### "),
                                                  {GDIPLUS_Dashstyle_dashstyledash, 1, "## ### ### #"},
                                                  {GDIPLUS_Dashstyle_dashstyledash, -1, " ### ### ###"},
                                                  {GDIPLUS_Dashstyle_DashStyleDot, 0, "# # # # # # "},
                                                  {GDIPLUS_Dashstyle_DashStyleDashDot, 0, "### # ### # "},
                                                  {GDIPLUS_Dashstyle_DashStyleDashDotDot, 0, "### # # ### "}}) {
        set(pen, PenSetting::dash_style, style);
        set(pen, PenSetting::dash_offset, offset);
        // Starting a whole number of every pattern away must make no difference, however far.
        for (const double start : {0.0, -24e6}) {
            draw_line(graphics, pen, {start, 5}, {99, 5});
            std::string drawn;
            for (int x = 0; x < 12; ++x)
                drawn += at(x, 5) == black ? '#' : ' ';
            EXPECT_EQ(drawn, expected) << "from " << start;
            take_ink();
        }
    }
    set(pen, PenSetting::width, 8);
    const int flat = line({0, 50}, {99, 50}).count;
    set(pen, PenSetting::dash_cap, GDIPLUS_Dashcap_dashcapround);
    EXPECT_LT(line({0, 50}, {99, 50}).count, flat - 30);
}

TEST_F(Figures, JoinsAlignmentAndStripesShowInARectangle)
{
    const Rect rect{25, 25, 50, 50};
    set(pen, PenSetting::width, 20);
    const int mitred = outline(rect).count;
    set(pen, PenSetting::line_join, GDIPLUS_LineJoin_LineJoinRound);
    EXPECT_NEAR(mitred - outline(rect).count, 400 - 314, 8);
    set(pen, PenSetting::line_join, GDIPLUS_LineJoin_LineJoinBevel);
    const int bevelled = outline(rect).count;
    EXPECT_NEAR(mitred - bevelled, 200, 20);
    set(pen, PenSetting::line_join, GDIPLUS_LineJoin_LineJoinMiterClipped);
    EXPECT_EQ(outline(rect).count, mitred);
    set(pen, PenSetting::miter_limit, 1);
    EXPECT_EQ(outline(rect).count, bevelled);

    set(pen, PenSetting::miter_limit, 10);
    set_compound_array(pen, std::array{0.0f, 0.25f, 0.75f, 1.0f});
    EXPECT_EQ(outline(rect).count, (70 * 70 - 60 * 60) + (40 * 40 - 30 * 30));
    set_compound_array(pen, {});

    set(pen, PenSetting::alignment, GDIPLUS_PenAlignment_PenAlignmentInset);
    EXPECT_EQ(outline(rect), (Ink{25, 25, 75, 75, 51 * 51 - 11 * 11}));
    set(pen, PenSetting::width, 1e9);
    EXPECT_EQ(outline(rect), Ink::block(25, 25, 75, 75));
}

TEST_F(Figures, WhatIsFarAwayIsClipped)
{
    for (const int mode : smoothing_modes)
        for (const double far : {4e4, 3e9, 1e300}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << ", " << far);
            set(graphics, GraphicsSetting::smoothing_mode, mode);
            set(pen, PenSetting::width, 1);
            EXPECT_EQ(line({-far, 5}, {far, 5}), Ink::block(0, 5, 99, 5));
            EXPECT_NEAR(line({0, 0}, {far, far / 2}).bottom, 50, 1);
            EXPECT_EQ(line({far, 0}, {2 * far, far}), Ink{});
            EXPECT_EQ(filled({10, 20, far, far}), Ink::block(10, 20, 99, 99));
            EXPECT_EQ(filled({far, 20, far, far}), Ink{});
            EXPECT_EQ(outline({10, 20, far, far}), (Ink{10, 20, 99, 99, 90 + 79}));
            set(pen, PenSetting::width, far);
            EXPECT_EQ(line({10, 5}, {20, 5}), Ink::block(10, 0, 20, 99));
        }
    EXPECT_EQ(draw_line(graphics, pen, {not_a_number, 0}, {1, 1}), refused);
    EXPECT_EQ(fill_rectangle(graphics, brush, {0, 0, HUGE_VAL, 1}), refused);
}

TEST_F(Figures, NoMixOfExtremesBreaksAFancyPen)
{
    constexpr double extremes[] = {-1.7e308, -1e9, -0.5, 0, 1e-300, 50, 32768, 1.7e308};
    set_line_caps(pen, GDIPLUS_LineCap_LineCapRoundAnchor, GDIPLUS_LineCap_LineCapArrowAnchor,
                  GDIPLUS_Dashcap_dashcapround);
    set(pen, PenSetting::dash_style, GDIPLUS_Dashstyle_DashStyleDot);
    set(pen, PenSetting::line_join, GDIPLUS_LineJoin_LineJoinRound);
    set(graphics, GraphicsSetting::smoothing_mode, GDIPLUS_SmoothingMode_SmoothingModeAntiAlias);
    for (const double a : extremes)
        for (const double b : extremes)
            for (const double c : extremes) {
                set(pen, PenSetting::width, c);
                set(pen, PenSetting::dash_offset, a);
                ASSERT_EQ(draw_line(graphics, pen, {a, b}, {b, c}), ok);
                ASSERT_EQ(draw_rectangle(graphics, pen, {a, a, b, c}), ok);
            }
}

} // namespace
} // namespace gdi
