#include "host/core/date.h"

#include "host/core/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>

namespace host {

namespace {

namespace chrono = std::chrono;

constexpr int last_year = 9999;

chrono::year_month_day civil_day(int year, int month, int day)
{
    return chrono::year(year) / month / day;
}

/// -1 unless the text is one to four digits.
int date_number(std::string_view digits)
{
    if (digits.empty() || digits.size() > 4 || digits.find_first_not_of("0123456789") != std::string_view::npos)
        return -1;
    return std::stoi(std::string(digits));
}

Date date_of(std::string_view year, std::string_view month, std::string_view day)
{
    const int number = date_number(year);
    const bool without_century = number >= 0 && year.size() <= 2;
    return {without_century ? 1900 + number : number, date_number(month), date_number(day)};
}

} // namespace

Date::Date(int year, int month, int day)
{
    const bool in_range = year >= 1 && year <= last_year && month >= 1 && month <= 12 && day >= 1 && day <= 31;
    if (!in_range || !civil_day(year, month, day).ok())
        return;
    year_ = year;
    month_ = month;
    day_ = day;
}

Date Date::parse(std::string_view text, DateOrder order)
{
    std::string slashed(text);
    std::ranges::replace_if(
        slashed, [](char c) { return c == '-' || c == '.'; }, '/');
    auto parts = split(slashed, '/');
    if (parts.size() != 3)
        return {};
    std::ranges::transform(parts, parts.begin(), trimmed);
    switch (order) {
    case DateOrder::month_day_year: return date_of(parts[2], parts[0], parts[1]);
    case DateOrder::day_month_year: return date_of(parts[2], parts[1], parts[0]);
    case DateOrder::year_month_day: return date_of(parts[0], parts[1], parts[2]);
    }
    return {};
}

Date Date::plus_days(int days) const
{
    constexpr int days_in_calendar = last_year * 366;
    if (empty() || days > days_in_calendar || days < -days_in_calendar)
        return {};
    const chrono::year_month_day moved = chrono::sys_days(civil_day(year_, month_, day_)) + chrono::days(days);
    return {static_cast<int>(moved.year()), static_cast<int>(unsigned{moved.month()}),
            static_cast<int>(unsigned{moved.day()})};
}

std::string Date::text() const
{
    return empty() ? "  /  /    " : fmt::format("{:02}/{:02}/{:04}", month_, day_, year_);
}

} // namespace host
