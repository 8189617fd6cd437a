// The numeric settings of a pen, a string format, an image or a graphics: a table of rules and the current values.
#pragma once

#include "platform/gdi/types.h"

#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace gdi {

/// What is stored for a finite number that a caller writes; nothing when it is refused.
using Accepted = std::optional<double>;

template<class Setting>
struct Rule {
    Setting setting;
    double initial;
    Accepted (*accept)(double);
};

template<std::int64_t low, std::int64_t high>
Accepted whole_between(double value)
{
    const double whole = std::trunc(value);
    return whole >= low && whole <= high ? Accepted(whole) : std::nullopt;
}

template<int... members>
Accepted one_of(double value)
{
    const double whole = std::trunc(value);
    return ((whole == members) || ...) ? Accepted(whole) : std::nullopt;
}

inline constexpr auto any_integer = whole_between<std::numeric_limits<int>::min(), std::numeric_limits<int>::max()>;

inline Accepted any_number(double value)
{
    return value;
}

/// A scale or a resolution. The bounds keep every product of them far from overflow and from 0.
inline Accepted any_factor(double value)
{
    return value >= 1e-9 && value <= 1e9 ? Accepted(value) : std::nullopt;
}

inline Accepted read_only(double)
{
    return std::nullopt;
}

template<class Setting>
class Settings {
public:
    /// One rule for each member of the enumeration, in its order.
    explicit Settings(std::span<const Rule<Setting>> rules) : rules_(rules), values_(rules.size())
    {
        for (const auto& rule : rules)
            values_[index(rule.setting)] = rule.initial;
    }

    double operator[](Setting setting) const { return values_[index(setting)]; }
    int whole(Setting setting) const { return static_cast<int>((*this)[setting]); }

    Status set(Setting setting, double value)
    {
        const Accepted accepted = std::isfinite(value) ? rules_[index(setting)].accept(value) : std::nullopt;
        if (!accepted)
            return GDIPLUS_Status_ParameterError;
        values_[index(setting)] = *accepted;
        return GDIPLUS_Status_OK;
    }

    /// How the object itself gives a read-only setting its value.
    void initialise(Setting setting, double value) { values_[index(setting)] = value; }

private:
    static std::size_t index(Setting setting) { return static_cast<std::size_t>(setting); }

    std::span<const Rule<Setting>> rules_;
    std::vector<double> values_;
};

template<class Object, class Setting>
Result<double> get_setting(Handle handle, Setting setting)
{
    const auto* object = platform::find_handle<Object>(handle);
    if (!object)
        return {GDIPLUS_Status_ParameterError};
    return {.value = object->settings[setting]};
}

template<class Object, class Setting>
Status set_setting(Handle handle, Setting setting, double value)
{
    auto* object = platform::find_handle<Object>(handle);
    return object ? object->settings.set(setting, value) : GDIPLUS_Status_ParameterError;
}

} // namespace gdi
