#include "platform/system/address_space.h"
#include "platform/system/files.h"
#include "platform/system/paths.h"
#include "tests/nxl/altered_services.h"
#include "tests/nxl/answers.h"

namespace tests {
namespace {

using namespace std::literals;
using host::Array;
using host::ByReference;
using host::call_function;
using host::Value;
using testing::ElementsAre;

using Application = HostTest;

TEST_F(Application, KeepsTheProgramsFolderAndName)
{
    ASSERT_TRUE(host::load_library("qv_nxl.nxl", host::Loading::replacing));
    expect_answers({
        {"APP_NameGet", {}, "Error"},
        {"APP_PathSet", {"D:\\"}, true},
        {"APP_FullnameGet", {}, "Error"},

        {"APP_FullnameSet", {"C:\\APP\\PROG.EXE"}, 15},
        {"APP_PathGet", {}, "C:\\APP\\"},
        {"APP_NameGet", {}, "PROG.EXE"},

        {"APP_FullnameSet", {std::string(775, 'a')}, -1},
        {"APP_FullnameSet", {std::string(259, 'a') + "/b"}, -2},
        {"APP_FullnameSet", {7}, -1},
        {"APP_FullnameGet", {}, "C:\\APP\\PROG.EXE"},
        {"APP_FullnameSet", {"E:" + std::string(512, 'a')}, -3},
        {"APP_FullnameGet", {}, "E:PROG.EXE"},

        {"APP_NameSet", {std::string(511, 'a')}, true},
        {"APP_NameSet", {std::string(512, 'a')}, false},
        {"APP_NameGet", {}, "Error"},

        {"APP_NameSet", {"PROG.EXE"}, true},
        {"APP_NameSet", {}, false},
        {"APP_NameGet", {}, "Error"},
        {"APP_PathGet", {}, "E:"},
        {"APP_PathSet", {7}, false},
        {"APP_PathGet", {}, "Error"},
        {"APP_FullnameGet", {}, "Error"},
    });
}

TEST_F(Application, TestsDigitsAndNumbers)
{
    expect_answers({
        {"APP_IsHex", {"f"}, true},
        {"APP_IsHex", {"g"}, false},
        {"APP_IsHex", {"0A"}, false},
        {"APP_IsEven", {-2.7}, true},
        {"APP_IsEven", {3.9}, false},
        {"APP_IsEven", {-3}, false},
        {"APP_IsEven", {"2"}, false},
        {"APP_IsEven", {2, 2}, false},
        {"NLS_MakeLangID", {9.8, 1.2}, 1033},
        {"NLS_MakeLangID", {-1, 0}, 65535},
        {"NLS_MakeLangID", {0x1p40 + 9, 1}, 1033},
        {"NLS_MakeLangID", {9, "1"}, 0},
    });
}

TEST_F(Application, ConvertsNumbersOfAnySizeToASmallerBase)
{
    expect_answers({
        {"APP_ConvertBase", {"7e", 16, 2}, "1111110"},
        {"APP_ConvertBase", {"00zZ", 36, 36}, "ZZ"},
        {"APP_ConvertBase", {std::string(32, 'F'), 16, 10}, "340282366920938463463374607431768211455"},
        {"APP_ConvertBase", {"1" + std::string(300, '0'), 16, 2}, "1" + std::string(1200, '0')},
        {"APP_ConvertBase", {std::string(4999, 'Z'), 36, 6}, std::string(9998, '5')},
        {"APP_ConvertBase", {"000", 16, 10}, ""},
        {"APP_ConvertBase", {"", 16, 10}, "*ERROR01"},
        {"APP_ConvertBase", {"10", 10, 16}, "*ERROR03"},
        {"APP_ConvertBase", {"10", 37, 2}, "*ERROR03"},
        {"APP_ConvertBase", {"10", 10, 0}, "*ERROR03"},
        {"APP_ConvertBase", {"19", 8, 2}, "*ERROR05"},
        {"APP_ConvertBase", {"10", 10, 1}, "*ERROR05"},
    });
}

TEST_F(Application, FindsSpecialFolders)
{
    const ScopedVariable home("HOME", scratch.root());
    const auto folder = "APP_ShellSpecialFolderGet";
    expect_answers({
        {folder, {call_function("CSIDL_PROFILE")}, platform::program_path(scratch.root().string())},
        {folder, {}, "*Error01"},
        {folder, {"40"}, "Error02"},
        {folder, {200}, "*Error04"},
        {folder, {call_function("CSIDL_PRINTERS")}, "*Error05"},
    });
}

TEST_F(Application, SearchesAColumnOrARow)
{
    Value array = Array::of({"a", 1, "b", "", "a\0b"s, "last"});
    array.array()->resize(3, 2);
    Value status;
    const auto search = [&](const Value& text, int line, int order) {
        status = "not set";
        return call_function("APP_FastArrayCharSearch", {ByReference{array}, text, line, order, ByReference{status}});
    };
    EXPECT_EQ(search("last", 2, 0), 3);
    EXPECT_EQ(search("last", 3, 1), 2);
    EXPECT_EQ(search("a\0b"s, 1, 0), 3);
    EXPECT_EQ(search("", 2, 0), 2);
    EXPECT_EQ(search("las", 2, 0), 0);
    EXPECT_EQ(search("a", 5, 0), -2);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(search("a", 3, 0), -4);
    EXPECT_EQ(status, -static_cast<int>(host::ErrorCode::bad_subscript));
    array = "no array";
    EXPECT_EQ(search("a", 1, 0), -3);
}

TEST_F(Application, ConvertsAGuidBothWays)
{
    const auto hex = "67452301AB89EFCD0123456789ABCDEF"s;
    const auto printed = "{01234567-89AB-CDEF-0123-456789ABCDEF}"s;
    expect_answers({
        {"HSTGUID_StringFromGUID", {hex}, 39},
        {"HSTGUID_StringFromGUID", {hex.substr(1)}, -3},
        {"HSTGUID_StringFromGUID", {hex + "0"}, -4},
        {"HSTGUID_StringFromGUID", {"G" + hex.substr(1)}, -4},
        {"HSTGUID_getGUIDstring", {}, printed},

        {"HSTGUID_GUIDFromString", {printed}, 32},
        {"HSTGUID_GUIDFromString", {printed.substr(1)}, -3},
        {"HSTGUID_getGUIDstring", {}, hex},
        {"HSTGUID_GUIDFromString", {printed + "x"}, -6},
        {"HSTGUID_getGUIDstring", {}, printed + "x"},

        {"HSTGUID_setGUIDstring", {"abc"}, 3},
        {"HSTGUID_setGUIDstring", {}, -1},
        {"HSTGUID_setGUIDstring", {1}, -2},
        {"HSTGUID_setGUIDstring", {std::string(82, 'a')}, -3},
        {"HSTGUID_getGUIDstring", {}, "abc"},
    });
}

TEST_F(Application, SharesTheHostsLastError)
{
    EXPECT_FALSE(platform::read_file(scratch.path("missing")));
    EXPECT_EQ(call_function("WIN32_getlasterror"), 2);
}

TEST_F(Application, AnswersItsProbes)
{
    Value array = Array::of({"a", true, "c"});
    expect_answers({
        {"TEST_pcount", {1, 2, 3}, 3},
        {"TEST_retstring", {std::string(255, 'a')}, std::string(255, 'a')},
        {"TEST_retstring", {std::string(256, 'a')}, "Whoops"},
        {"TEST_retstring", {""}, "Whoops"},
        {"TEST_makenewstring", {"ab\0c"s}, "ab"},
        {"TEST_stringtostruct", {}, -3},
        {"TEST_ResizeArray", {ByReference{array}, 2}, 2},
    });
    EXPECT_EQ(array, Array::of({0, 1, "c"}));
    EXPECT_EQ(platform::read_memory(call_function("Test_returnpointer").integer(), 15), "This is a test\0"sv);
}

/// A desktop with the pointer over a form, and a record of the commands that the pump runs.
class EventPump : public HostTest, host::Desktop {
protected:
    EventPump()
    {
        services_.run_command = [](const char* statement) {
            commands_.emplace_back(statement);
            const int error = host::extension_services().run_command(statement);
            EXPECT_EQ(error, 0) << statement;
            return error;
        };
    }
    ~EventPump() override { host::set_desktop(real_desktop_); }

    std::vector<std::string> pump()
    {
        EXPECT_EQ(call_function("APP_FastDoEvents"), true);
        return std::exchange(commands_, {});
    }

    Pointer position{30, 20};
    int window_on_top = 2;
    std::string title = "It's a form";
    std::function<void()> pending_event = [] {};

private:
    int main_window() override { return 1; }
    int top_window() override { return window_on_top; }
    std::string window_title(int) override { return title; }
    Pointer pointer() override { return position; }
    void do_events() override { pending_event(); }

    static inline std::vector<std::string> commands_;
    AlteredServices services_;
    Desktop* real_desktop_ = host::set_desktop(this);
};

TEST_F(EventPump, MakesAnEventThatChangesNothing)
{
    EXPECT_THAT(pump(), ElementsAre("mouse at 30, 20 WINDOW (\"It's a form\")", "doevents"));
    window_on_top = 1;
    EXPECT_THAT(pump(), ElementsAre("mouse at 30, 20", "doevents"));
    position.x = 0;
    EXPECT_THAT(pump(), ElementsAre("keyboard \" \"", "doevents"));
    EXPECT_EQ(host::read_key(), 0);
}

TEST_F(EventPump, LeavesOutATitleThatWouldChangeTheCommand)
{
    for (const auto* hostile : {"a\") window (\"b", "\"", "two\rlines", "two\nlines"}) {
        title = hostile;
        EXPECT_THAT(pump(), ElementsAre("mouse at 30, 20", "doevents")) << hostile;
    }
}

TEST_F(EventPump, LetsAnEventHandlerCallTheLibrary)
{
    Value inner_answer;
    pending_event = [&] { inner_answer = call_function("BS_Occurs", {"a,b,c", ","}); };
    pump();
    EXPECT_EQ(inner_answer, 2);
}

} // namespace
} // namespace tests
