#pragma once

#include <random>
#include <string>
#include <string_view>

namespace fuzz {

/// The random choices of which input is invented.
class Dice {
public:
    explicit Dice(unsigned seed) : engine_(seed) {}

    size_t below(size_t limit) { return engine_() % limit; }
    bool one_in(size_t chances) { return below(chances) == 0; }
    const auto& pick(const auto& choices) { return choices[below(std::size(choices))]; }

    /// Small ones mostly, else those at which arithmetic goes wrong.
    std::string number();
    /// What the program's many little parsers look for, without line breaks or apostrophes.
    std::string text();

private:
    std::mt19937 engine_;
};

} // namespace fuzz
