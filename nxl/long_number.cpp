/*
 * Converts digits from one base to another by way of a number held in limbs. The limb base is a
 * power of the target base, so the arithmetic runs on few large limbs and a limb later splits into
 * target digits on its own. value_of joins the source digits in growing pairs, with
 * multiply_and_add for each join and product inside it. Zero ends up as an empty result.
 */
#include "nxl/long_number.h"

#include <algorithm>

namespace nxl {

namespace {

/// A number as limbs, the lowest first, that each hold several digits of the target base.
using Limbs = std::vector<uint64_t>;
using LimbSpan = std::span<const uint64_t>;
/// The same before the carries are made.
using Columns = std::vector<__uint128_t>;

// Limbs below 2^32 have products below 2^64, which leaves a 128-bit column ample room to sum them.
constexpr uint64_t limb_limit = uint64_t{1} << 32;
/// Up to this many limbs, long multiplication is the fastest.
constexpr size_t few_limbs = 48;

Limbs sum_of_halves(LimbSpan limbs, size_t half)
{
    // No carries are made here, so a sum may exceed the limb base; 64 bits have room for that.
    Limbs sum(std::max(half, limbs.size() - half));
    for (size_t i = 0; i < limbs.size(); ++i)
        sum[i < half ? i : i - half] += limbs[i];
    return sum;
}

/// Karatsuba's method: three products of halves in place of four.
Columns product(LimbSpan a, LimbSpan b)
{
    Columns columns(a.size() + b.size());
    const size_t half = std::min(a.size(), b.size()) / 2;
    if (2 * half <= few_limbs) {
        for (size_t i = 0; i < a.size(); ++i) {
            for (size_t j = 0; j < b.size(); ++j)
                columns[i + j] += __uint128_t{a[i]} * b[j];
        }
        return columns;
    }
    const auto add_at = [&](size_t place, const Columns& part, int sign) {
        for (size_t i = 0; i < part.size(); ++i)
            columns[place + i] += sign > 0 ? part[i] : -part[i];
    };
    // With one decimal digit per half, 12 times 34 gives low 8, high 3 and (1 + 2) * (3 + 4) = 21.
    // The middle is 21 - 8 - 3 = 10, and 300 + 100 + 8 = 408.
    const Columns low = product(a.first(half), b.first(half));
    const Columns high = product(a.subspan(half), b.subspan(half));
    add_at(0, low, 1);
    add_at(2 * half, high, 1);
    add_at(half, product(sum_of_halves(a, half), sum_of_halves(b, half)), 1);
    add_at(half, low, -1);
    add_at(half, high, -1);
    return columns;
}

/// a times b, plus the addend.
Limbs multiply_and_add(const Limbs& a, const Limbs& b, const Limbs& addend, uint64_t limb_base)
{
    const Columns columns = product(a, b);
    Limbs result;
    __uint128_t carry = 0;
    for (size_t i = 0; i < std::max(columns.size(), addend.size()) || carry > 0; ++i) {
        carry += (i < columns.size() ? columns[i] : 0) + (i < addend.size() ? addend[i] : 0);
        result.push_back(static_cast<uint64_t>(carry % limb_base));
        carry /= limb_base;
    }
    while (!result.empty() && result.back() == 0)
        result.pop_back();
    return result;
}

/// Joins neighbours in pairs, round after round, until one number is left.
Limbs value_of(std::span<const uint8_t> digits, unsigned base, uint64_t limb_base)
{
    std::vector<Limbs> parts;
    for (const uint8_t digit : digits)
        parts.push_back({digit});
    std::ranges::reverse(parts);
    // For 1, 2, 3 in base 10 the parts are 3, 2, 1 and an empty one. The first round leaves 23 and
    // 1; with the weight squared to 100, the second makes 123.
    for (Limbs weight{base}; parts.size() > 1;) {
        parts.resize(parts.size() + parts.size() % 2);
        for (size_t i = 0; i < parts.size(); i += 2)
            parts[i / 2] = multiply_and_add(parts[i + 1], weight, parts[i], limb_base);
        parts.resize(parts.size() / 2);
        if (parts.size() > 1)
            weight = multiply_and_add(weight, weight, {}, limb_base);
    }
    return parts.empty() ? Limbs() : parts.front();
}

} // namespace

std::vector<uint8_t> in_other_base(std::span<const uint8_t> digits, unsigned source_base, unsigned target_base)
{
    uint64_t limb_base = target_base;
    // Stops at 10^9 for base 10 and at 16^7 for base 16. A target base of 1 would never leave the
    // loop, so the caller must refuse it.
    while (limb_base * target_base < limb_limit)
        limb_base *= target_base;

    std::vector<uint8_t> result;
    for (const uint64_t limb : value_of(digits, source_base, limb_base)) {
        // A limb gives its full count of digits, zeros included, because the next limb's digits
        // follow them.
        for (uint64_t weight = 1; weight < limb_base; weight *= target_base)
            result.push_back(static_cast<uint8_t>(limb / weight % target_base));
    }
    while (!result.empty() && result.back() == 0)
        result.pop_back();
    std::ranges::reverse(result);
    return result;
}

} // namespace nxl
