// Whatever it is given, a function answers: no crash, no host error, no memory handle left behind.
#include "host/core/extension_services.h"
#include "host/core/extensions.h"
#include "platform/gdi/device_context.h"
#include "platform/system/address_space.h"
#include "tests/platform/gdi/sheet.h"
#include "tests/support/gtest/host_test.h"

#include <random>
#include <set>

namespace tests {
namespace {

using namespace std::literals;
using host::Array;
using host::Value;

/// These reach files, other programs or the network, and have tests of their own.
const std::set<std::string_view> outward_functions = {
    "APP_ShellSpecialFolderGet",
    "FILETIME_FileTimesAndDates",
    "GDIPLUS_ImageSaveToFile",
    "INET_downloadfilehttp",
    "VARNEX_FileInfoInit",
    "VARNEX_GetOpenFileDialog",
    "VARNEX_GetTempFilename",
    "VARNEX_GetURL",
    "VARNEX_IsURL",
    "VARNEX_shellexecute",
    "VARNEX_SpecialDirectoryGet",
    "VARNEX_StringToFile",
};

class HostileCalls : public HostTest {
protected:
    HostileCalls()
    {
        const auto stale = gdi::create_pen(gdi::black, 1, GDIPLUS_Unit_UnitPixel).value;
        gdi::destroy(gdi::Kind::pen, stale);
        const auto font = gdi::create_font("Arial", 12, 0, GDIPLUS_Unit_UnitPixel).value;
        const auto block = platform::allocate_block(16).value_or(0);
        numbers_.insert(numbers_.end(), {stale, font, gdi::create_device_context(96).value, sheet_.pen, sheet_.brush,
                                         sheet_.image, sheet_.graphics, sheet_.format, block, block + 15});
    }

    /// With `fitting`, the parameters are of the registered kinds, so that the call gets past the first checks.
    void call(const host::Function& function, size_t count, bool fitting)
    {
        const auto letters = function.parameter_types();
        std::vector<Value> variables(count);
        host::Args args;
        for (size_t i = 0; i < count; ++i) {
            const char letter = fitting && i < letters.size() ? letters[i] : "CNR?"[random_() % 4];
            variables[i] = value_for(letter);
            if (letter == 'R')
                args.add(host::ByReference{variables[i]});
            else
                args.add(variables[i]);
        }
        const Value answer = function(args);
        ASSERT_TRUE(answer.is_number() || answer.is_text() || answer.is_logical()) << function.name();
    }

private:
    const Value& pick(const std::vector<Value>& values) { return values[random_() % values.size()]; }

    Value value_for(char letter)
    {
        switch (letter) {
        case 'C': return pick(texts_);
        case 'N': return random_() % 8 == 0 ? Value(static_cast<int16_t>(random_())) : pick(numbers_);
        default: return random_() % 3 == 0 ? value_for("CN"[random_() % 2]) : pick(others_);
        }
    }

    static constexpr double infinity = std::numeric_limits<double>::infinity();

    std::mt19937 random_;
    gdi::Sheet sheet_{{4, 4}};
    std::vector<Value> numbers_ = {0,   1,       2,          3,      4,    8,     16,     -1,       0.5,
                                   256, -0x1p31, 0x1p31 - 1, 0x1p32, 1e19, 1e300, -1e300, infinity, gdi::not_a_number};
    std::vector<Value> texts_ = {"",
                                 "a",
                                 "/",
                                 "\0"s,
                                 "0G",
                                 "D4070000",
                                 "a,b\r\n\0\xFF=/m"s,
                                 "C:\\a.b\\c",
                                 "http://host/path?query",
                                 "{00000000-0000-0000-0000-000000000000}",
                                 std::string(32, 'F'),
                                 std::string(3000, '7')};
    std::vector<Value> others_ = {true,     host::null,  host::Date(), Array(1),
                                  Array(9), Array(4, 3), Array(0),     Array::of({"a", 13, 1e300, host::null, "b"})};
};

TEST_F(HostileCalls, AreAllAnswered)
{
    for (const auto& function : host::loaded_functions()) {
        if (outward_functions.contains(function.name()))
            continue;
        const size_t registered = function.parameter_types().size();
        for (int round = 0; round < (registered == 0 ? 1 : 100); ++round) {
            for (size_t count = 0; count <= registered + 2; ++count) {
                call(function, count, true);
                call(function, count, false);
            }
        }
        ASSERT_EQ(host::live_memory_handles(), 0U) << function.name();
    }
}

} // namespace
} // namespace tests
