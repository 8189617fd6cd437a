#include "bench/bench.h"

#include "host/core/extensions.h"

namespace {

using host::Array;
using host::ByReference;
using host::Value;

void constant_calls()
{
    constexpr int calls = 200'000;
    const auto constant = host::find_function("OPERATION_SUCCESS");
    bench::require(constant.has_value(), "the constant is in the table");
    const auto times = bench::median_seconds({[&] {
        double sum = 0;
        for (int call = 0; call < calls; ++call)
            sum += (*constant)().number();
        bench::require(sum == calls, "every call answers 1");
    }});
    bench::report("a call of a constant, once resolved", times[0] / calls * 1e6, "us", 0.2);
}

std::function<void()> burst_of(size_t lines)
{
    std::string script;
    for (size_t line = 0; line < lines; ++line)
        script += "FIELDVALUE=line number " + std::to_string(line) + "\r\n";
    return [=] {
        Value ignored = Array::of({int{'\n'}});
        Value result = Array(lines + 1);
        Value status;
        const Value count = host::call_function(
            "BS_BurstStrings", {script, int{'\r'}, ByReference{ignored}, ByReference{result}, ByReference{status}});
        bench::require(count == lines, "every line is stored");
    };
}

const bench::Suite suite("extension", [](tests::StartedHost&) {
    constant_calls();
    const auto times = bench::median_seconds({burst_of(6'000), burst_of(60'000)}, 31);
    bench::report("bursting 60,000 lines, against 6,000", times[1] / times[0], "x", 12);
});

} // namespace
