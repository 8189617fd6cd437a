#include "platform/system/file_time.h"

#include "platform/system/last_error.h"

#include <algorithm>
#include <chrono>

namespace platform {
namespace {

using namespace std::chrono;
using Ticks = duration<std::int64_t, std::ratio<1, 10'000'000>>;

constexpr int first_year = 1601;
constexpr int last_year = 30827;
constexpr sys_days epoch = year(first_year) / January / 1;

bool fields_in_range(const SystemTime& time)
{
    return time.year >= first_year && time.year <= last_year && time.month <= 12 && time.day <= 31 && time.hour < 24
           && time.minute < 60 && time.second < 60 && time.milliseconds < 1000;
}

} // namespace

std::optional<SystemTime> to_system_time(FileTime time)
{
    if (time > FileTime{INT64_MAX}) {
        fail(SystemError::invalid_parameter);
        return std::nullopt;
    }
    const Ticks elapsed(time);
    const auto whole_days = floor<days>(elapsed);
    const year_month_day date(epoch + whole_days);
    const hh_mm_ss clock(floor<milliseconds>(elapsed - whole_days));
    const auto field = [](auto number) { return static_cast<std::uint16_t>(number); };
    return SystemTime{
        .year = field(int(date.year())),
        .month = field(unsigned(date.month())),
        .day_of_week = field(weekday(date).c_encoding()),
        .day = field(unsigned(date.day())),
        .hour = field(clock.hours().count()),
        .minute = field(clock.minutes().count()),
        .second = field(clock.seconds().count()),
        .milliseconds = field(clock.subseconds().count()),
    };
}

std::optional<FileTime> to_file_time(const SystemTime& time)
{
    const auto date = year(time.year) / time.month / time.day;
    if (!fields_in_range(time) || !date.ok()) {
        fail(SystemError::invalid_parameter);
        return std::nullopt;
    }
    const auto clock = hours(time.hour) + minutes(time.minute) + seconds(time.second) + milliseconds(time.milliseconds);
    return Ticks(sys_days(date) - epoch + clock).count();
}

FileTime from_unix_time(std::int64_t unix_seconds, std::uint32_t unix_nanoseconds)
{
    constexpr seconds earliest = epoch.time_since_epoch();
    constexpr seconds latest = earliest + floor<seconds>(Ticks::max()) - 1s;
    const Ticks whole = std::clamp(seconds(unix_seconds), earliest, latest) - earliest;
    return (whole + floor<Ticks>(nanoseconds(unix_nanoseconds))).count();
}

} // namespace platform
