#pragma once

#include "classes/win32_datetime/struct.h"

namespace classes {

/// A FILETIME: the count of 100 nanoseconds since 1601, as the double words st_low and st_high.
class filetime : public struct_ {
    PUBLISHED_CLASS
public:
    static constexpr std::string_view tag = "win32_datetime.filetime";

    filetime();

    void setdatetimeasstring(std::string_view digits);

private:
    host::Value field_number(const TimeField& field) const override;
};

} // namespace classes
