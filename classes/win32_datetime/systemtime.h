#pragma once

#include "classes/win32_datetime/struct.h"

namespace classes {

/// A SYSTEMTIME: a date and a time of day in eight words, st_year to st_milliseconds.
class systemtime : public struct_ {
    PUBLISHED_CLASS
public:
    static constexpr std::string_view tag = "win32_datetime.systemtime";

    /// In the order of their bytes.
    static std::span<const TimeField> fields();

    systemtime();

    void setsystemtimeasstring(std::string_view digits);
};

} // namespace classes
