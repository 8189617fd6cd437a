// The two forms in which the application handles a moment. Both are in UTC.
#pragma once

#include <cstdint>
#include <optional>

namespace platform {

/// A FILETIME: the count of 100-nanosecond intervals since 1 January 1601.
using FileTime = std::uint64_t;

/// A SYSTEMTIME, laid out as the application sees it.
struct SystemTime {
    std::uint16_t year;
    std::uint16_t month;
    std::uint16_t day_of_week; ///< 0 is Sunday
    std::uint16_t day;
    std::uint16_t hour;
    std::uint16_t minute;
    std::uint16_t second;
    std::uint16_t milliseconds;

    bool operator==(const SystemTime&) const = default;
};
static_assert(sizeof(SystemTime) == 16);

/// Fails for a time whose top bit is set.
std::optional<SystemTime> to_system_time(FileTime time);

/// Fails for a field out of range; the years run from 1601 to 30827. The day of the week is ignored.
std::optional<FileTime> to_file_time(const SystemTime& time);

/// A moment that a FileTime cannot hold becomes the nearest that it can.
FileTime from_unix_time(std::int64_t unix_seconds, std::uint32_t unix_nanoseconds);

} // namespace platform
