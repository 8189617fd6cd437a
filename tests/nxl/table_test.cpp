#include "tests/nxl/altered_services.h"
#include "tests/nxl/answers.h"

#include <cstdio>
#include <regex>

namespace tests {
namespace {

using Table = HostTest;

std::string output_of(const std::string& command)
{
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    std::string output;
    for (int byte; (byte = std::fgetc(pipe.get())) != EOF;)
        output += static_cast<char>(byte);
    return output;
}

TEST_F(Table, HoldsItsFamiliesInOrder)
{
    const std::pair<const char*, int> families[] = {
        {"APP_", 23},
        {"BS_", 16},
        {"FILETIME_", 9},
        {"SYSTEMTIME_", 2},
        {"FDAT_", 16},
        {"DATETIME_", 11},
        {"VARNEX_", 13},
        {".*_MAX_|MAX_VERB_", 15},
        {"WININET_", 8},
        {"QVCTAS_", 4},
        {"GDIPLUS_Pen", 30},
        {"GDIPLUS_PENMASK_", 12},
        {"GDIPLUS_Font", 12},
        {"GDIPLUS_StringFormat", 9},
        {"GDIPLUS_Image(Codec|Decoders|Encoders)", 8},
        {"GDIPLUS_Image", 13},
        {"GDIPLUS_Bitmap", 16},
        {"GDIPLUS_Graphics", 76},
        {"GDIPLUS_Make", 7},
        {"GDIPLUS_Status_", 18},
        {"GDIPLUS_(?!ERROR_)", 578},
        {"GDIPLUS_ERROR_", 27},
        {"GDIPLUS_(GenericFontFamily|Output)_", 5},
        {"GDIPLUS_PixelFormat_", 35},
        {"GDIPLUS_(GpRectF|Rectangle)_", 5},
        {"SIMPLEDBF_", 7},
        {"NLS_", 6},
        {"GETFNAME_", 4},
        {"INET_", 8},
        {"CONST_", 3},
        {"HSTGUID_", 4},
        {"COM_", 8},
        {"SCRIPT_", 2},
        {"STRUCT_", 35},
        {"TEST_|Test_", 6},
        {"QV_ERROR_BASE", 1},
        {"IM_BUSY", 1},
        {"OPERATION_", 2},
        {"QVBASE_", 6},
        {"CODEBASE_", 4},
        {"CSIDL_", 51},
        {"PRINTERS_", 10},
        {"SIZEOF_", 59},
        {"WIN32_getlasterror", 1},
    };
    const auto functions = host::loaded_functions();
    EXPECT_EQ(functions.size(), 1186U);

    auto next = functions.begin();
    for (const auto& [prefix, count] : families) {
        const std::regex pattern(std::string("^(") + prefix + ")");
        const auto end = std::find_if_not(next, functions.end(), [&](const host::Function& function) {
            return std::regex_search(std::string(function.name()), pattern);
        });
        EXPECT_EQ(end - std::exchange(next, end), count) << prefix;
    }
    EXPECT_TRUE(next == functions.end());
}

TEST_F(Table, HasNoNameTwiceInAnyLetterCase)
{
    for (const auto& function : host::loaded_functions()) {
        const auto found = host::find_function(function.name());
        EXPECT_TRUE(found && found->name().data() == function.name().data()) << function.name();
        EXPECT_THAT(std::string(function.parameter_types()), testing::MatchesRegex("[CNR?]{0,5}")) << function.name();
    }
}

TEST_F(Table, IsReachedThroughTheOnlyExportedSymbol)
{
    const auto library = "'" + (start_folder() / "qv_nxl.nxl").string() + "'";
    EXPECT_EQ(output_of("nm --dynamic --defined-only --format=just-symbols " + library), "nxl_load\n");
    EXPECT_THAT(output_of("nm --dynamic --undefined-only --demangle " + library), Not(testing::HasSubstr("host::")));
}

TEST_F(Table, AnswersItsConstants)
{
    expect_answers({
        {"struct_error_no_error", {}, 1},
        {"BS_ERROR_NO_ERROR", {}, 4},
        {"BS_ERRPR_NXL_ERROR", {"ignored", 1}, 9},
        {"DATETIME_ERROR_BASE", {}, 10000},
        {"GDIPLUS_ERROR_SCRIPT_INTERNAL_ERROR", {}, 24},
        {"GDIPLUS_Output_Orientation_Landscape", {}, 0},
        {"GDIPLUS_Status_PropertyNotFound", {}, 19},
        {"GDIPLUS_PenType_PenTypeUnknown", {}, -1},
        {"GDIPLUS_HatchStyle_HatchStyle30Percentl", {}, 10},
        {"GDIPLUS_Emfplusrecordtype_EmfPlusRecordTypeDrawCurve", {}, 16408},
        {"GDIPLUS_PixelFormat_AlphaMask", {}, -16777216},
        {"SIZEOF_longdouble", {}, 8},
        {"SIZEOF_pointer", {}, 4},
        {"CSIDL_FLAG_CREATE", {}, 32768},
    });
}

TEST_F(Table, GivesEachResultItsDisplayWidth)
{
    AlteredServices services;
    services.answer_integer = [](int32_t, int width) { host::extension_services().answer_integer(width, 0); };
    services.answer_number = [](double, int width, int decimals) {
        host::extension_services().answer_number(width + decimals / 10.0, 0, 0);
    };
    expect_answers({
        {"GDIPLUS_ERROR_NO_ERROR", {}, 10},
        {"GDIPLUS_ERROR_NOT_AN_OBJECT", {}, 20},
        {"TEST_pcount", {"a"}, 1},
        {"GDIPLUS_PenMiterLimitGet", {}, 10.4},
        {"GDIPLUS_FontGetHeight", {}, 10.4},
    });
}

TEST_F(Table, AnswersFalseWhenTheHostHasNoRoomForAText)
{
    AlteredServices services;
    services.allocate = [](uint32_t) { return NxlHandle{0}; };
    expect_answers({{"TEST_makenewstring", {"text"}, false}});
}

} // namespace
} // namespace tests
