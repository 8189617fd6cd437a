#pragma once

#include <string>
#include <string_view>

namespace host {

enum class DateOrder { month_day_year, day_month_year, year_month_day };

/// A day of the Gregorian calendar in the years 1 to 9999, or the empty date.
class Date {
public:
    Date() = default;
    /// The empty date when there is no such day.
    Date(int year, int month, int day);

    /// Reads three numbers separated by "/", "-" or "."; a year of one or two digits lies in the 1900s.
    static Date parse(std::string_view text, DateOrder order = DateOrder::month_day_year);

    bool empty() const { return year_ == 0; }
    int year() const { return year_; }
    int month() const { return month_; }
    int day() const { return day_; }

    /// The empty date when this one is empty or the calendar ends first.
    Date plus_days(int days) const;

    /// Such as 12/31/2008; the empty date has blanks for digits.
    std::string text() const;

    bool operator==(const Date&) const = default;

private:
    int year_ = 0;
    int month_ = 0;
    int day_ = 0;
};

} // namespace host
