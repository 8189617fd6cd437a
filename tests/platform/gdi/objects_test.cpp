/*
 * Checks rules that hold across the drawing objects: dead handles and handles of another kind are
 * refused, a refused setting changes nothing, and an object goes on working after the one it was
 * made from is destroyed. A graphics on a window is the exception, since it follows the window's
 * current size and stops drawing when the window is gone. Sizes, fonts of device contexts and
 * rectangles in memory are tested at their limits.
 */
#include "platform/gdi/device_context.h"
#include "platform/gdi/native_rect.h"
#include "platform/gdi/window.h"
#include "tests/platform/gdi/sheet.h"

namespace gdi {
namespace {

struct Objects : testing::Test, Sheet {};

TEST_F(Objects, DeadAndForeignHandlesAreRefused)
{
    const std::size_t alive = platform::handle_count();
    const Handle dead = clone(Kind::pen, pen).value;
    EXPECT_EQ(destroy(Kind::pen, dead), ok);
    // The loop gives the handle table a thousand chances to issue the dead number again, and later
    // stays alive so that a reused number would be noticed.
    for (int i = 0; i < 1000; ++i)
        destroy(Kind::pen, clone(Kind::pen, pen).value);
    const Handle later = clone(Kind::pen, pen).value;

    for (const Handle wrong : {0, -1, 1, dead, brush}) {
        EXPECT_EQ(draw_line(graphics, wrong, {}, {9, 9}), refused);
        EXPECT_EQ(clear(wrong, black), refused);
        EXPECT_EQ(get(wrong, PenSetting::width).status, refused);
        EXPECT_EQ(clone(Kind::image, wrong).status, refused);
        EXPECT_EQ(destroy(Kind::pen, wrong), refused);
        EXPECT_EQ(create_graphics_from_window(wrong).status, refused);
    }
    EXPECT_EQ(destroy(Kind::pen, later), ok);
    // Equal counts also show that the refused destroy calls left the live brush alone.
    EXPECT_EQ(platform::handle_count(), alive);
}

TEST_F(Objects, ARefusedSettingKeepsItsValue)
{
    using enum GraphicsSetting;
    // The first entry is written with doubles so that the others convert to the same tuple type.
    // The good value is set first and must survive four bad ones.
    for (const auto& [setting, good, bad] : {std::tuple(compositing_mode, 1.0, 2.0),
                                             {compositing_quality, 4, 5},
                                             {interpolation_mode, 7, 8},
                                             {page_scale, 2.75, 0},
                                             {page_unit, 6, 0},
                                             {pixel_offset_mode, 4, 5},
                                             {smoothing_mode, 4, 5},
                                             {text_contrast, 12, 13},
                                             {text_rendering_hint, 5, 6}}) {
        EXPECT_EQ(set(graphics, setting, good), ok);
        for (const double value : {bad, -1.0, 1e300, not_a_number})
            EXPECT_EQ(set(graphics, setting, value), refused) << value;
        EXPECT_EQ(get(graphics, setting).value, good);
    }
    EXPECT_EQ(set(graphics, dpi_x, 200), refused);
    // Both line caps are valid and only the last argument is not, yet the start cap stays 0: the
    // call changes all or nothing.
    EXPECT_EQ(set_line_caps(pen, GDIPLUS_LineCap_LineCapRound, GDIPLUS_LineCap_LineCapRound, 1), refused);
    EXPECT_EQ(get(pen, PenSetting::start_cap).value, 0);
    EXPECT_EQ(set_compound_array(pen, std::array{0.5f, 0.25f}), refused);
}

TEST_F(Objects, NoObjectDependsOnAnother)
{
    const Handle copy = clone(Kind::image, image).value;
    const Handle brush_pen = create_pen_from_brush(brush, 1, GDIPLUS_Unit_UnitWorld).value;
    destroy(Kind::brush, brush);
    draw_line(graphics, brush_pen, {0, 0}, {5, 0});
    EXPECT_EQ(at(3, 0), black);
    EXPECT_EQ(pixel(copy, 3, 0).value, white);

    set(pen, PenSetting::fill_brush, create_solid_brush(0xFF123456).value);
    EXPECT_EQ(brush_colour(static_cast<Handle>(get(pen, PenSetting::fill_brush).value)).value, 0xFF123456);

    destroy(Kind::image, image);
    EXPECT_EQ(draw_line(graphics, pen, {0, 0}, {99, 99}), ok);
}

TEST(Bitmaps, HaveBoundedSizes)
{
    // A side may not pass 32,767, and the area is bounded as well: 16,385 by 16,384 is just above
    // 2^28 pixels.
    for (const Size size : {Size{0, 5}, {5, -1}, {32'768, 1}, {1, 32'768}, {16'385, 16'384}})
        EXPECT_EQ(create_bitmap(size).status, refused) << size.width << " by " << size.height;
    const Sheet longest({32'767, 1});
    draw_line(longest.graphics, longest.pen, {32'760, 0}, {40'000, 0});
    EXPECT_EQ(longest.take_ink(), Ink::block(32'760, 0, 32'766, 0));
    EXPECT_EQ(pixel(longest.image, 0, 1).status, refused);
}

TEST_F(Objects, AGraphicsDrawsOnItsWindowWhileThatLives)
{
    Size client{20, 10};
    int changes = 0;
    auto window = std::make_unique<Window>([&] { return client; }, [&] { ++changes; });
    const Handle on_window = create_graphics_from_window(window->handle()).value;
    EXPECT_EQ(window->overlay().pixels, nullptr);

    fill_rectangle(on_window, brush, {1, 1, 1, 1});
    client = {30, 10};
    fill_rectangle(on_window, brush, {25, 2, 1, 1});
    const auto [pixels, overlay_size] = window->overlay();
    ASSERT_EQ(overlay_size, client);
    // Rows are 30 pixels long after the resize: index 31 is (1, 1), kept from the first fill, and
    // 85 = 2 * 30 + 25 is the second fill. Each fill reports one change.
    EXPECT_EQ(std::tuple(pixels[0], pixels[31], pixels[85], changes), std::tuple(0u, black, black, 2));

    window.reset();
    // The graphics itself still exists, so the status tells of its lost window and not of a bad
    // parameter.
    EXPECT_EQ(clear(on_window, black), GDIPLUS_Status_WrongState);
}

TEST(DeviceContexts, GiveTheirFontAtTheirResolution)
{
    const Handle context = create_device_context(720).value;
    // At 96 dots per inch the same font would be only about 115 * 96 / 720 = 15.3 high.
    EXPECT_NEAR(font_height(create_font_from_device_context(context).value, 0).value, 115, 0.1);
    EXPECT_TRUE(DeleteDC(context));
    EXPECT_EQ(create_font_from_device_context(context).status, refused);
}

TEST(NativeRects, LieInsideOneBlock)
{
    const platform::Address address = allocate_rect().value;
    EXPECT_EQ(write_rect(address, {1.5, 2, 1e300, 4}), ok);
    EXPECT_EQ(read_rect(address).value.x, 1.5);
    // A number beyond the range of a float is stored as the largest float.
    EXPECT_EQ(read_rect(address).value.width, std::numeric_limits<float>::max());
    // One byte further on, the rectangle would run past the end of its block.
    EXPECT_EQ(write_rect(address + 1, {}), GDIPLUS_Status_GenericError);
    EXPECT_EQ(free_rect(address), ok);
    EXPECT_EQ(read_rect(address).status, GDIPLUS_Status_GenericError);
}

} // namespace
} // namespace gdi
