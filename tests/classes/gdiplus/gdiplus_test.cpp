// The drawing classes as their callers see them: by name. What the pixels look like is tested with the drawing layer.
#include "classes/gdiplus/gdioutput.h"
#include "host/core/registry.h"
#include "tests/support/gtest/host_test.h"

namespace classes {
namespace {

using host::Value;

// Pixels are read as 0xAARRGGBB, so both of these are opaque.
constexpr uint32_t white = 0xFFFFFFFF;
constexpr uint32_t red = 0xFFFF0000;

class Gdiplus : public tests::HostTest {
protected:
    // The output is declared last in the class, but member initialisers run before this body, so
    // it exists here. The names b and g let statements given as text reach its bitmap and its
    // graphics.
    Gdiplus()
    {
        host::variable("b") = output->gdiimage_bmp1;
        host::variable("g") = output->gdigraphics1;
    }

    /// Runs a statement that begins with an object's path, and answers the code that it leaves in that object.
    static Value code_after(const std::string& statement)
    {
        host::execute(statement);
        // Cuts at the last point before the first bracket or equals sign: "g.a_pen.create(0, 1,
        // 2)" gives "g.a_pen", whose lasterrorcode is then read. Points within arguments, as in
        // 'page.bmp', come later and do not count. Without either sign the whole text is searched,
        // so "g.gdi_dpix" gives "g".
        const size_t last_point = statement.rfind('.', statement.find_first_of("(="));
        return host::execute(statement.substr(0, last_point) + ".lasterrorcode");
    }

    static void run(std::initializer_list<std::string> statements)
    {
        for (const auto& statement : statements)
            EXPECT_EQ(code_after(statement), Value(0)) << statement;
    }

    /// A white bitmap 40 high and 100 wide, and every tool, in red.
    static void create_everything()
    {
        // The bitmap comes first because the graphics are made from its handle. Colours are
        // decimal here: -1 is 0xFFFFFFFF, 4294901760 is 0xFFFF0000 with its alpha, and 16711680 is
        // 0xFF0000 without.
        run({"b.create(40, 100)", "g.createfromimage(b.gdihandle)", "g.gdip_clear(-1)", "g.gdip_flush(1)",
             "g.a_pen.create(0, 1, 2)", "g.a_pen.gdi_pencolor = 4294901760", "g.a_brush.obj_brushcolor_set(16711680)",
             "g.a_brush.create()", "g.a_font.create('Arial', 20, 1, 2)",
             "g.a_font.gdifonts_fontfamily1.create('Arial')", "g.a_stringformat.create()",
             "g.gdipoints_rectangle_f1.rect_memoryallocate()", "g.string_boundingbox.rect_memoryallocate()"});
    }

    uint32_t at(int x, int y) const { return output->gdiimage_bmp1.gdi_piexlget(x, y); }

    std::shared_ptr<gdioutput> output = host::create<gdioutput>();
};

TEST_F(Gdiplus, EveryClassStartsWithThreeZeros)
{
    for (const char* name : {"gdiimage_bmp", "gdigraphics", "gdicolor", "gdipen", "gdibrush_solid", "gdifonts_font",
                             "gdiinstalledfonts", "gdistringformat", "gdipoints_rectangle_f", "gdioutput"}) {
        const auto object = host::create_object(name);
        ASSERT_TRUE(object) << name;
        for (const char* number : {"gdihandle", "lasterrorcode", "gdistatus"})
            EXPECT_EQ(object->get(number), Value(0)) << name << '.' << number;
    }
}

TEST_F(Gdiplus, HeightComesBeforeWidth)
{
    create_everything();
    // Column 99 exists only if create took 40 as the height and 100 as the width.
    EXPECT_EQ(host::execute("b.gdi_piexlget(99, 39)"), Value(white));
    run({"g.fill_rectangle(g.a_brush.gdihandle, 2, 3, 5, 20)", "g.draw_rectangle(g.a_pen.gdihandle, 50, 3, 5, 20)",
         "g.draw_line(g.a_pen.gdihandle, 10, 30, 90, 30)"});
    // Height 5 and width 20 from (2, 3) fill columns 2 to 21 and rows 3 to 7, so the pixels just
    // right of and below the corner (21, 7) stay white.
    EXPECT_EQ(std::tuple(at(21, 7), at(22, 7), at(21, 8)), std::tuple(red, white, white));
    // The outline reaches its far corner at (50 + 20, 3 + 5) and leaves the inside white. With the
    // two sizes swapped, that corner would be the third pixel, (55, 23).
    EXPECT_EQ(std::tuple(at(70, 8), at(60, 5), at(55, 23)), std::tuple(red, white, white));
    EXPECT_EQ(std::tuple(at(10, 30), at(90, 30), at(91, 30)), std::tuple(red, red, white));

    run({"b.saveasbitmap('" + scratch.path("page.bmp") + "')"});
    // A BMP file holds its width at byte 18 and its height at byte 22, low byte first: 0x64 is 100
    // and 0x28 is 40. The length of 8 keeps the zero bytes in the expected string.
    EXPECT_EQ(scratch.read("page.bmp").substr(18, 8), std::string("\x64\0\0\0\x28\0\0\0", 8));
}

TEST_F(Gdiplus, TextGoesWhereTheRectangleWasLastSet)
{
    create_everything();
    const std::string arguments = "('HH HH', g.a_font, g.gdipoints_rectangle_f1, g.a_stringformat";
    // The clear after rect_set must not move the text: the box checked below still ends at 100 and
    // is 23 high. The graphics are released last, so the measures and the pixels must outlast
    // them.
    run({"g.gdipoints_rectangle_f1.x2 = 100", "g.gdipoints_rectangle_f1.y2 = 23", "g.gdipoints_rectangle_f1.rect_set()",
         "g.gdipoints_rectangle_f1.clear()", "g.a_stringformat.gdi_stringformatalign = 2",
         "g.string_draw" + arguments + ", g.a_brush)", "g.string_measure" + arguments + ")", "g.uncreate()"});

    const gdigraphics& graphics = output->gdigraphics1;
    // The space counts too, so 'HH HH' has 5 code points.
    EXPECT_EQ(std::pair(graphics.string_measure_codepointsfitted, graphics.string_measure_linesfilled),
              std::pair(5, 1));
    EXPECT_NEAR(graphics.string_boundingbox.x2(), 100, 0.01);
    EXPECT_NEAR(graphics.string_boundingbox.h(), 23, 0.1);
    // Row 12 runs through the middle of the 23 high rectangle. The search ends at column 99, the
    // bitmap's last, so a blank row cannot lead it outside.
    int first_ink = 0;
    while (first_ink < 99 && at(first_ink, 12) != red)
        ++first_ink;
    EXPECT_NEAR(first_ink, graphics.string_boundingbox.x1() + 5, 2);
}

TEST_F(Gdiplus, FailuresAreCodes)
{
    struct Case {
        std::string statement;
        int code;
        // Left out where the failure should show in lasterrorcode alone and gdistatus should stay
        // at the 0 that check puts there.
        int status = GDIPLUS_Status_OK;
    };
    const auto check = [](std::initializer_list<Case> cases) {
        for (const auto& [statement, code, status] : cases) {
            const std::string object = statement.substr(0, statement.rfind('.', statement.find_first_of("(=")));
            // Reset so that a status left by an earlier case cannot pass for this one's.
            host::execute(object + ".gdistatus = 0");
            EXPECT_EQ(code_after(statement), Value(code)) << statement;
            EXPECT_EQ(host::execute(object + ".gdistatus"), Value(status)) << statement;
        }
    };
    // These must run before create_everything, as several of them expect objects that are not
    // ready. The calls of b.create are all meant to fail, so the bitmap stays uncreated
    // throughout.
    check({{"g.gdip_clear(0)", GDIPLUS_ERROR_OBJECT_NOT_READY},
           {"g.gdi_pagescale = 2", GDIPLUS_ERROR_OBJECT_NOT_READY},
           {"g.gdi_dpix", GDIPLUS_ERROR_OBJECT_NOT_READY},
           {"b.uncreate()", GDIPLUS_ERROR_OBJECT_NOT_READY},
           {"g.gdipoints_rectangle_f1.rect_set()", GDIPLUS_ERROR_MEMORY_NOT_ALLOCATED},
           {"g.createfromimage(0)", GDIPLUS_ERROR_CANNOT_CREATE, GDIPLUS_Status_ParameterError},
           {"b.create(32768, 1)", GDIPLUS_ERROR_CANNOT_CREATE, GDIPLUS_Status_ParameterError},
           {"b.create(99999999999, 99999999999)", GDIPLUS_ERROR_CANNOT_CREATE, GDIPLUS_Status_ParameterError},
           {"b.create(1)", GDIPLUS_ERROR_PARAMETER_COUNT},
           {"b.create('1', 1)", GDIPLUS_ERROR_PARAMETER_ERROR}});
    create_everything();
    // Only the font is released again, so string_measure is tried both with a font that is not
    // ready and with a pen, an object of the wrong class, which has a code of its own.
    run({"g.a_font.uncreate()"});
    check({{"g.gdi_compositingmode = 2", GDIPLUS_ERROR_GDIPLUS_ERROR, GDIPLUS_Status_ParameterError},
           {"g.gdi_pagescale = 'big'", GDIPLUS_ERROR_PARAMETER_ERROR},
           {"g.draw_line(g.a_brush.gdihandle, 0, 0, 1, 1)", GDIPLUS_ERROR_GDIPLUS_ERROR, GDIPLUS_Status_ParameterError},
           {"g.string_measure('x', g.a_font, g.string_boundingbox, g.a_stringformat)", GDIPLUS_ERROR_OBJECT_NOT_READY},
           {"g.string_measure('x', g.a_pen, g.string_boundingbox, g.a_stringformat)", GDIPLUS_ERROR_PARAMETER_ERROR},
           {"g.string_boundingbox.rect_memoryallocate()", GDIPLUS_ERROR_MEMORY_ALREADY_ALLOCATED},
           {"g.a_font.gdifonts_fontfamily1.create('None')", GDIPLUS_ERROR_CANNOT_CREATE,
            GDIPLUS_Status_FontFamilyNotFound},
           {"b.gdi_piexlget(100, 0)", GDIPLUS_ERROR_GDIPLUS_ERROR, GDIPLUS_Status_ParameterError},
           {"b.saveasbitmap('')", GDIPLUS_ERROR_GDIPLUS_ERROR, GDIPLUS_Status_Win32Error}});
}

TEST_F(Gdiplus, SettingsLiveInTheNativeObject)
{
    // The resolution is set before the graphics are made from the bitmap, and only horizontally:
    // gdi_dpix is then 200, while gdi_dpiy is 96.
    run({"b.create(9, 9)", "b.gdi_horizontalresolution = 200", "g.createfromimage(b.gdihandle)",
         "g.gdi_pagescale = 2.75", "g.gdi_renderingorigin_set(3, -4)", "g.gdi_renderingorigin_get()"});
    for (const auto& [property, expected] : {std::pair("g.gdi_pagescale", 2.75),
                                             {"g.gdi_dpix", 200},
                                             {"g.gdi_dpiy", 96},
                                             {"g.obj_renderingorigin.currx", 3},
                                             {"g.obj_renderingorigin.curry", -4}})
        EXPECT_EQ(host::execute(property), Value(expected)) << property;
    // Graphics made anew from the same bitmap start at scale 1, which shows that the 2.75 was not
    // kept in the wrapper.
    run({"g.createfromimage(b.gdihandle)"});
    EXPECT_EQ(host::execute("g.gdi_pagescale"), Value(1));
}

TEST_F(Gdiplus, NothingNativeOutlivesItsObject)
{
    const size_t before = platform::handle_count();
    create_everything();
    const size_t created = platform::handle_count();
    // The font is replaced, and the bitmap released and made again, so the count must end where it
    // was. The clear in between must succeed although the bitmap's own object has let go of it.
    run({"g.a_font.create('Arial', 9, 0, 2)", "b.uncreate()", "g.gdip_clear(0)", "b.create(1, 1)"});
    EXPECT_EQ(platform::handle_count(), created);

    // A code set by hand, to show that uncreateeverything leaves lasterrorcode alone.
    output->lasterrorcode = GDIPLUS_ERROR_SCRIPT_NAME_ERROR;
    output->uncreateeverything();
    EXPECT_EQ(platform::handle_count(), before);
    EXPECT_EQ(output->lasterrorcode, Value(GDIPLUS_ERROR_SCRIPT_NAME_ERROR));

    create_everything();
    // Noted as a plain number while the object lives, so that the last check can ask whether that
    // memory is still readable.
    const int memory = output->gdigraphics1.string_boundingbox.gdihandle();
    host::release_variables();
    output.reset();
    EXPECT_EQ(platform::handle_count(), before);
    EXPECT_FALSE(platform::read_memory(memory, 1));
}

TEST_F(Gdiplus, AnOutputKeepsItsControlsButNotItsOwnHolder)
{
    auto holder = host::create<gdicolor>();
    auto& held = holder->add<gdioutput>("output");
    EXPECT_EQ(held.get("statuscontrol"), Value(0));
    // The output is part of the holder, so an owning reference back to it would form a cycle and
    // neither would ever be freed.
    held.set("abortcontrol", holder);
    // Nothing else owns this pen, so finding it below shows that the output keeps it alive.
    held.set("statuscontrol", host::create<gdipen>());
    EXPECT_EQ(held.abortcontrol(), holder.get());
    EXPECT_EQ(held.get("statuscontrol").object()->name, "gdipen");

    // Empties the test's only shared pointer to the holder. The output goes with it, so held must
    // not be used from here on.
    const std::weak_ptr<gdicolor> watched = std::exchange(holder, nullptr);
    EXPECT_TRUE(watched.expired());
}

TEST_F(Gdiplus, AColourHasEveryForm)
{
    // 197121 is 0x030201, with red in the lowest byte, whereas combined_argb has blue there and an
    // alpha of 0xFF on top.
    run({"b.gdicolor1.combined_rgb_hstpro = 197121"}); // Red 1, green 2, blue 3.
    const gdicolor& colour = output->gdiimage_bmp1.gdicolor1;
    EXPECT_EQ(std::tuple(colour.channel_red(), colour.channel_green(), colour.channel_blue()), std::tuple(1, 2, 3));
    EXPECT_EQ(host::execute("b.gdicolor1.combined_argb"), Value(0xFF010203));

    create_everything();
    // As ARGB, 255 is blue with an alpha of 0, yet the pixel is expected to be opaque.
    run({"g.a_brush.brushcolor_obj.combined_argb = 255", "g.a_brush.gdi_setsolidfillcolor()",
         "g.fill_rectangle(g.a_brush.gdihandle, 0, 0, 1, 1)"});
    EXPECT_EQ(at(0, 0), 0xFF0000FF);
}

TEST_F(Gdiplus, ARectangleKeepsItsEdgesAndSizesInStep)
{
    // The order of the calls matters. The width is set first, so moving x1 to 10 keeps 30 and
    // pushes x2 to 40; on the other axis y2 is set first, so moving y1 to 20 keeps 50 and makes
    // the height 30.
    gdipoints_rectangle_f& rectangle = output->gdigraphics1.gdipoints_rectangle_f1;
    rectangle.set("w", 30);
    rectangle.set("y2", 50);
    rectangle.set("x1", 10);
    rectangle.set("y1", 20);
    EXPECT_EQ(std::tuple(rectangle.w(), rectangle.x2(), rectangle.h(), rectangle.y2()), std::tuple(30, 40, 30, 50));
}

TEST_F(Gdiplus, EveryListedFamilyMakesAFont)
{
    create_everything();
    const auto fonts = host::create_object("gdiinstalledfonts");
    const int count = fonts->call("getallfontnames").integer();
    const host::Array names = *fonts->get("fontnames").array();
    // Keeps the loop below from passing on an empty or nearly empty list.
    ASSERT_GE(count, 3);
    ASSERT_EQ(std::ssize(names), count);

    gdigraphics& graphics = output->gdigraphics1;
    for (const Value& name : names) {
        graphics.a_font.create(name.text(), 12, GDIPLUS_FontStyle_FontStyleRegular, GDIPLUS_Unit_UnitPixel);
        EXPECT_TRUE(graphics.a_font.succeeded()) << name.text();
        graphics.string_measure("Text", graphics.a_font, graphics.gdipoints_rectangle_f1, graphics.a_stringformat);
        EXPECT_GT(graphics.string_boundingbox.w(), 8) << name.text();
    }
    EXPECT_EQ(host::execute("g.a_font.gdifonts_fontfamily1.isstyleavailable(3)"), Value(true));
}

} // namespace
} // namespace classes
