#include "platform/gdi/device_context.h"
#include "platform/gdi/native_rect.h"
#include "platform/gdi/window.h"
#include "tests/nxl/altered_services.h"
#include "tests/nxl/answers.h"
#include "tests/platform/gdi/sheet.h"

#include <filesystem>

namespace tests {
namespace {

using namespace std::literals;
using host::Array;
using host::ByReference;
using host::call_function;
using host::Value;

class Gdiplus : public HostTest {
protected:
    /// Empty when it is refused.
    static Array codec_entry(const std::string& list, int index)
    {
        Value entry = Array(9);
        const auto answer = call_function("GDIPLUS_Image" + list + "SingleEntry_Get", {index, ByReference{entry}});
        return answer == 1 ? *entry.array() : Array::of({});
    }

    const gdi::Sheet sheet;
    const gdi::Handle pen = sheet.pen;
};

TEST_F(Gdiplus, EachPenSetterChangesItsOwnPropertyOnly)
{
    const std::pair<std::string, double> properties[] = {
        {"Alignment", 1}, {"DashCap", 3},  {"DashOffset", 2.5},  {"DashStyle", 4},
        {"EndCap", 20},   {"LineJoin", 2}, {"MiterLimit", 4.25}, {"StartCap", 17},
    };
    for (const auto& [name, value] : properties)
        EXPECT_EQ(call_function("GDIPLUS_Pen" + name + "Set", {pen, value}), 0) << name;
    const Value clone = call_function("GDIPLUS_PenClone", {pen});
    expect_answers({
        {"GDIPLUS_PenLineCapSet", {pen, 1, 3.9, 2}, 0},
        {"GDIPLUS_PenStartCapGet", {pen}, 1},
        {"GDIPLUS_PenEndCapGet", {pen}, 3},
        {"GDIPLUS_PenDashCapGet", {pen}, 2},
        {"GDIPLUS_PenFillTypeGet", {pen}, 0},
    });
    for (const auto& [name, value] : properties)
        EXPECT_EQ(call_function("GDIPLUS_Pen" + name + "Get", {clone}), value) << name;
}

TEST_F(Gdiplus, WhatIsSetOnAPenShowsInItsLines)
{
    const auto wide = call_function("GDIPLUS_PenCreateFromBrush", {sheet.brush, 3.9, GDIPLUS_Unit_UnitPixel}).integer();
    const auto ink_of_a_line = [&] {
        gdi::draw_line(sheet.graphics, wide, {20, 50}, {80, 50});
        return sheet.take_ink();
    };
    const auto plain = ink_of_a_line();
    EXPECT_EQ(plain.bottom - plain.top + 1, 3);

    call_function("GDIPLUS_PenStartCapSet", {wide, GDIPLUS_LineCap_LineCapSquare});
    EXPECT_LT(ink_of_a_line().left, plain.left);
    call_function("GDIPLUS_PenDashStyleSet", {wide, GDIPLUS_Dashstyle_DashStyleDot});
    EXPECT_LT(ink_of_a_line().count, plain.count * 2 / 3);

    constexpr gdi::Argb red = 0xFFFF0000;
    EXPECT_EQ(call_function("GDIPLUS_PenFillBrushSet", {wide, gdi::create_solid_brush(red).value}), 0);
    EXPECT_EQ(gdi::brush_colour(call_function("GDIPLUS_PenFillBrushGet", {wide}).integer()).value, red);
}

TEST_F(Gdiplus, PenGettersRecordAnErrorAndSettersAnswerIt)
{
    const auto error = "GDIPLUS_PenLastErrorCodeGet";
    const auto status = "GDIPLUS_PenLastStatusGet";
    expect_answers({
        {"GDIPLUS_PenEndCapGet", {sheet.brush}, 0},
        {error, {}, -3},
        {"GDIPLUS_PenCreateFromBrush", {sheet.brush, 1}, 0},
        {error, {}, -1},
        {"GDIPLUS_PenClone", {"pen"}, 0},
        {"GDIPLUS_PenEndCapSet", {pen}, -1},
        {"GDIPLUS_PenLineCapSet", {pen, 1, 1, "2"}, -2},
        {status, {}, GDIPLUS_Status_ParameterError},
        {"GDIPLUS_PenEndCapSet", {pen, 2}, 0},
        {status, {}, GDIPLUS_Status_OK},
        {"GDIPLUS_PenEndCapSet", {pen, 99}, -3},
        {error, {}, -2},
        {"GDIPLUS_PenEndCapGet", {pen}, 2},
        {error, {}, 0},
    });
}

TEST_F(Gdiplus, ReadsACompoundLineUnderAStatusOfItsOwn)
{
    const auto count = "GDIPLUS_PenCompoundLineCountGet";
    const auto text = "GDIPLUS_PenCompoundLineGet_String";
    expect_answers({{count, {pen}, 0}, {text, {pen}, "*Error04"}});
    gdi::set_compound_array(pen, std::array{0.0F, 0.3F, 0.7F, 1.0F});
    expect_answers({
        {count, {pen}, 4},
        {text, {pen}, "000000009A99993E3333333F0000803F"},
        {text, {}, "*Error01"},
        {text, {"pen"}, "*Error02"},
        {text, {0}, "*Error03"},
        {count, {0}, -3},
        {"GDIPLUS_PenCompoundLineStatus_Get", {}, GDIPLUS_Status_ParameterError},
        {"GDIPLUS_PenLastStatusGet", {}, GDIPLUS_Status_OK},
    });
}

TEST_F(Gdiplus, MakesAndMeasuresFonts)
{
    const auto list = "," + call_function("GDIPLUS_FontInstalledFontsStringGet").text();
    EXPECT_THAT(list, AllOf(testing::HasSubstr(",Liberation Sans,"), testing::EndsWith(",")));

    const auto context = gdi::create_device_context(96).value;
    const Value font = call_function("GDIPLUS_FontClone", {call_function("GDIPLUS_FontCreateFromDC", {context, 0})});
    EXPECT_NEAR(call_function("GDIPLUS_FontGetHeight", {font, sheet.graphics}).number(), 15.3, 0.1);
    const auto family = call_function("GDIPLUS_FontGetFamily", {font}).integer();
    EXPECT_TRUE(gdi::is_style_available(family, GDIPLUS_FontStyle_FontStyleBold).value);

    const auto error = "GDIPLUS_FontLastErrorCodeGet";
    expect_answers({
        {"GDIPLUS_FontCreateFromDC", {context, "0"}, 0},
        {error, {}, 2},
        {"GDIPLUS_FontClone", {"font"}, 0},
        {error, {}, -2},
        {"GDIPLUS_FontGetHeight", {font}, 0},
        {error, {}, -1},
        {"GDIPLUS_FontCreateFromDC", {pen, 0}, 0},
        {error, {}, -3},
        {"GDIPLUS_FontLastStatusGet", {}, GDIPLUS_Status_ParameterError},
    });
}

TEST_F(Gdiplus, KeepsAFormatsDigitSubstitution)
{
    const auto get = "GDIPLUS_StringFormatDigitSubstitutionGet";
    const auto set = "GDIPLUS_StringFormatDigitSubstitutionSet";
    expect_answers({
        {set, {sheet.format, 0x0401, 2}, 1},
        {set, {sheet.format, 9}, 0},
        {set, {pen, 9, 1}, 0},
        {"GDIPLUS_StringFormatLastStatusGet", {}, GDIPLUS_Status_ParameterError},
    });
    expect_answers({
        {get, {call_function("GDIPLUS_StringFormatClone", {sheet.format})}, 2},
        {"GDIPLUS_StringFormatExtraData", {}, 0x0401},
        {get, {}, 0},
        {"GDIPLUS_StringFormatExtraData", {}, 0},
    });
}

TEST_F(Gdiplus, ListsTheCodecs)
{
    expect_answers({{"GDIPLUS_ImageDecodersSize_Num", {}, 4}, {"GDIPLUS_ImageEncodersSize_Num", {}, 3}});
    EXPECT_GT(call_function("GDIPLUS_ImageDecodersSize_Size").integer(), 4 * 76);

    const Array bmp = codec_entry("Encoders", 1);
    ASSERT_EQ(bmp.size(), 9U);
    EXPECT_EQ(bmp[1], "00F47C55041AD3119A730000F81EF32E");
    EXPECT_EQ(bmp[4], "");
    EXPECT_EQ(bmp[7], "image/bmp");
    EXPECT_EQ(bmp[8], gdi::bmp_codec().flags);
    EXPECT_EQ(codec_entry("Encoders", 0), bmp);
    EXPECT_EQ(codec_entry("Decoders", 4).size(), 9U);
}

TEST_F(Gdiplus, ReportsACodecEntryThatItCannotFill)
{
    const auto get = "GDIPLUS_ImageEncodersSingleEntry_Get";
    const auto error = "GDIPLUS_ImageCodecLastErrorCodeGet";
    Value entry = Array(9);
    Value too_short = Array(8);
    expect_answers({
        {get, {1}, 0},
        {error, {}, 1},
        {get, {1, ByReference{too_short}}, 0},
        {error, {}, 2},
        {get, {-1, ByReference{entry}}, 0},
        {get, {4, ByReference{entry}}, 0},
        {error, {}, 3},
        {"GDIPLUS_ImageCodecLastStatusGet", {}, GDIPLUS_Status_GenericError},
    });
    EXPECT_EQ(entry, Array(9));

    AlteredServices services;
    services.store = [](const NxlLocator*, const NxlValue*) { return -43; };
    expect_answers({{get, {1, ByReference{entry}}, 0}, {error, {}, 3}});
}

TEST_F(Gdiplus, SavesInEachEncodersFormat)
{
    const Value clone = call_function("GDIPLUS_ImageClone", {sheet.image});
    std::vector<std::string> signatures;
    for (int index = 1; index <= 3; ++index) {
        const Value clsid = codec_entry("Encoders", index)[1];
        EXPECT_EQ(call_function("GDIPLUS_ImageSaveToFile", {clone, scratch.path("picture"), clsid, 0}), 1);
        signatures.push_back(scratch.read("picture").substr(0, 2));
    }
    EXPECT_THAT(signatures, testing::ElementsAre("BM", "\xFF\xD8", "\x89P"));
}

TEST_F(Gdiplus, ARefusedSaveWritesNothing)
{
    const auto save = "GDIPLUS_ImageSaveToFile";
    const auto error = "GDIPLUS_ImageLastErrorCode_Get";
    const auto path = scratch.path("picture");
    const auto clsid = codec_entry("Encoders", 1)[1].text();
    expect_answers({
        {save, {sheet.image, path, clsid}, 0},
        {error, {}, 1},
        {save, {sheet.image, path, clsid + "00", 0}, 0},
        {save, {sheet.image, "", clsid, 0}, 0},
        {save, {sheet.image, path, clsid.substr(1) + "G", 0}, 0},
        {error, {}, 2},
        {save, {sheet.image, "\0"s + path, clsid, 0}, 0},
        {save, {sheet.image, path, std::string(32, '0'), 0}, 0},
        {error, {}, 3},
        {"GDIPLUS_ImageStatus_Get", {}, GDIPLUS_Status_UnknownImageFormat},
    });
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(Gdiplus, MakesAGraphicsForAWindow)
{
    const auto create = "GDIPLUS_Graphics_CreateFromHWNDICM";
    const gdi::Window window([] { return gdi::Size{4, 4}; }, [] {});
    ASSERT_EQ(gdi::clear(call_function(create, {window.handle()}).integer(), gdi::black), gdi::ok);
    EXPECT_EQ(window.overlay().pixels[0], gdi::black);
    expect_answers({
        {create, {pen}, 0},
        {"GDIPLUS_GraphicsLastErrorCode_Get", {}, 3},
        {create, {"window"}, 0},
        {"GDIPLUS_GraphicsLastErrorCode_Get", {}, 2},
        {"GDIPLUS_GraphicsLastStatus_Get", {}, GDIPLUS_Status_ParameterError},
    });
}

TEST_F(Gdiplus, PacksStructures)
{
    const auto in_order = "01000000020000000300000004000000";
    const auto one = "000000000000F03F"s;
    const auto one_and_a_half = "000000000000F83F"s;
    const auto zeros = std::string(32, '0');
    expect_answers({
        {"GDIPLUS_MakePointStructString", {"text", -2}, "00000000FEFFFFFF"},
        {"GDIPLUS_MakePointStructString", {"1", "2"}, "Error02"},
        {"GDIPLUS_MakePointStructString", {1, 2, 3}, "*Error01"},
        {"GDIPLUS_MakePointFStructString", {2.9, 3.5}, "0200000003000000"},
        {"GDIPLUS_MakePRectStructString", {1, 2, 3, 4}, in_order},
        {"GDIPLUS_MakePSizeStructString", {1, 2, 3, 4}, in_order},
        {"GDIPLUS_MakeRectStructString", {2, 1, 4, 3}, in_order},
        {"GDIPLUS_MakePSizeFStructString", {1, 1.5, 0, 0}, one + one + zeros},
        {"GDIPLUS_MakePRectFStructString", {1, 1.5, 0, 0}, one + one_and_a_half + zeros},
    });
}

TEST_F(Gdiplus, CopiesARectangleWithItsHeightBeforeItsWidth)
{
    const auto address = gdi::allocate_rect().value;
    Value given = Array::of({10, "no number", 30.5, 40});
    Value read = Array(5);
    Value too_short = Array(3, 2);
    expect_answers({
        {"GDIPLUS_GpRectF_Set", {address, ByReference{given}}, 0},
        {"GDIPLUS_GpRectF_Set", {address, ByReference{too_short}}, 1},
        {"GDIPLUS_GpRectF_Set", {address, given}, 1},
        {"GDIPLUS_GpRectF_Set", {address + 8, ByReference{given}}, 1},
        {"GDIPLUS_GpRectF_Get", {address, ByReference{read}}, 0},
    });
    EXPECT_EQ(gdi::read_rect(address).value.width, 40);
    gdi::free_rect(address);
    expect_answers({{"GDIPLUS_GpRectF_Get", {address, ByReference{read}}, 1}});
    EXPECT_EQ(read, Array::of({10, 0, 30.5, 40, false}));
}

TEST_F(Gdiplus, ReadsTheFieldsOfAPixelFormat)
{
    const auto prefix = "GDIPLUS_PixelFormat_"s;
    expect_answers({
        {prefix + "PixelFormatSize", {2498570}, 32},
        {prefix + "PixelFormatSize", {-1}, 255},
        {prefix + "IsIndexedPixelFormat", {198659}, true},
        {prefix + "IsAlphaPixelFormat", {397319}, true},
        {prefix + "IsExtendedPixelFormat", {1052676}, true},
        {prefix + "IsAlphaPixelFormat", {"text"}, 0},
        {prefix + "LastErrorCode_Get", {}, 2},
        {prefix + "IsCanonicalPixelFormat", {1851406}, false},
        {prefix + "LastErrorCode_Get", {}, 0},
    });
}

} // namespace
} // namespace tests
