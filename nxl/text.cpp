#include "nxl/text.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace nxl {

namespace {

/// A limb, and a run of digits taken in at once, stay below this; their product then fits in 64 bits.
constexpr uint64_t limb_limit = uint64_t{1} << 32;

bool is_base(int base)
{
    return base >= 1 && base <= std::ssize(digit_set);
}

/// A whole number of any size, kept in limbs that each hold several digits of the base it will be written in.
class LongNumber {
public:
    explicit LongNumber(uint64_t base) : base_(base)
    {
        while (limb_base_ * base < limb_limit)
            limb_base_ *= base;
    }

    void multiply_and_add(uint64_t factor, uint64_t addend)
    {
        uint64_t carry = addend;
        for (uint64_t& limb : limbs_) {
            carry += limb * factor;
            limb = carry % limb_base_;
            carry /= limb_base_;
        }
        for (; carry > 0; carry /= limb_base_)
            limbs_.push_back(carry % limb_base_);
    }

    std::string digits() const
    {
        std::string text;
        for (const uint64_t limb : limbs_) {
            for (uint64_t weight = 1; weight < limb_base_; weight *= base_)
                text += digit_set[limb / weight % base_];
        }
        text.erase(text.find_last_not_of('0') + 1);
        std::ranges::reverse(text);
        return text;
    }

private:
    uint64_t base_;
    uint64_t limb_base_ = 1;
    std::vector<uint64_t> limbs_; // the lowest first
};

} // namespace

int digit_value(char digit, int base)
{
    int value = -1;
    if (digit >= '0' && digit <= '9')
        value = digit - '0';
    else if (digit >= 'A' && digit <= 'Z')
        value = digit - 'A' + 10;
    else if (digit >= 'a' && digit <= 'z')
        value = digit - 'a' + 10;
    return value < base ? value : -1;
}

std::optional<std::string> TEXT_ConvertBase(int source_base, int target_base, std::string_view digits)
{
    if (!is_base(source_base) || !is_base(target_base) || target_base == 1 || digits.empty())
        return std::nullopt;

    LongNumber number(target_base);
    uint64_t run = 0;
    uint64_t run_weight = 1;
    for (const char digit : digits) {
        const int value = digit_value(digit, source_base);
        if (value < 0)
            return std::nullopt;
        if (run_weight * source_base >= limb_limit)
            number.multiply_and_add(std::exchange(run_weight, 1), std::exchange(run, 0));
        run = run * source_base + value;
        run_weight *= source_base;
    }
    number.multiply_and_add(run_weight, run);
    return number.digits();
}

size_t TEXT_DigitEstimate(int source_base, int target_base, std::string_view digits)
{
    return is_base(source_base) && is_base(target_base) ? digits.size() * (source_base / target_base) : 0;
}

int TEXT_ByteCount(char byte, std::string_view text)
{
    return text.empty() ? -1 : static_cast<int>(std::ranges::count(text, byte));
}

} // namespace nxl
