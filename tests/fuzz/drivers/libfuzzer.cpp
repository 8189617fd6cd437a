// What libFuzzer calls. scripts/fuzz starts it.
#include "tests/fuzz/drivers/confinement.h"
#include "tests/fuzz/target.h"

#include <sanitizer/common_interface_defs.h>

#include <algorithm>

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t most);

namespace {

fuzz::Target* target = nullptr;

/// The sanitizers get names from a program of their own, which has to be running before starting one is forbidden.
void start_symbolizer()
{
    // Where it will find qv_nxl, which is loaded by a relative path.
    std::filesystem::current_path(tests::start_folder());
    char name[64];
    __sanitizer_symbolize_pc(__builtin_return_address(0), "%f", name, sizeof name);
}

size_t start_of_any_line(std::string_view text, fuzz::Dice& dice)
{
    return text.rfind('\n', dice.below(text.size() + 1)) + 1;
}

/// Takes a line out or puts invented ones in. Empty for a target that invents none.
std::string with_other_lines(std::string text, fuzz::Dice& dice)
{
    const size_t start = dice.one_in(3) ? text.rfind('\n') + 1 : start_of_any_line(text, dice);
    const std::string lines = target->invent_lines(text.substr(0, start), dice);
    if (lines.empty())
        return {};
    return dice.one_in(5) ? text.erase(start, text.find('\n', start) + 1 - start) : text.insert(start, lines);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    start_symbolizer();
    const char* folder = std::getenv("PENWICK_FUZZ_FOLDER");
    if (!folder)
        throw std::runtime_error("PENWICK_FUZZ_FOLDER must name the one folder that the fuzzer may write in");
    fuzz::confine_to(folder);

    // Both stay to the end: libFuzzer leaves by exit(), from wherever it is.
    static const auto* const application = new auto(tests::start_application());
    std::ignore = application;
    target = fuzz::make_target().release();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, size_t size)
{
    target->try_input({data, size});
    return 0;
}

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t most, unsigned seed)
{
    fuzz::Dice dice(seed);
    const std::string text = dice.one_in(4) ? "" : with_other_lines({data, data + size}, dice);
    if (text.empty() || text.size() > most)
        return LLVMFuzzerMutate(data, size, most);
    std::ranges::copy(text, data);
    return text.size();
}
