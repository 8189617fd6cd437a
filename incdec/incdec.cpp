/*
 * Steps a value up or down by turning it into text, stepping the text and reading the result back.
 * step() leads the way: read_request() sorts out the type and the rule, dtostring() writes the
 * data, step_text() picks the stepping for the requested type, and stodata() returns to the data's
 * own type. A failure on the way is passed along as nothing, and step() then answers with the data
 * unchanged. The odometer is the one member that the steps share.
 */
#include "incdec/incdec.h"

#include "host/core/class_info.h"
#include "host/core/settings.h"
#include "host/core/value_text.h"
#include "incdec/number_step.h"

#include <algorithm>
#include <chrono>

namespace quorframe {

namespace {

using host::Value;

constexpr std::string_view type_letters = "CDFLMN";
constexpr size_t most_whole_characters = 16;
constexpr std::string_view too_wide = "********************************";

host::Date date_of(std::string_view text)
{
    const auto month_first = host::Date::parse(text);
    // The first reading stands only if it spells back to the same text, blanks aside. Otherwise
    // the host's date order decides.
    return month_first.text() == host::trimmed(text) ? month_first : host::Date::parse(text, host::settings.date_order);
}

std::optional<std::string> step_date(std::string_view text, Direction direction)
{
    const host::Date next = date_of(text).plus_days(sign_of(direction));
    // An empty date means that there is no step, so step() keeps the data.
    return next.empty() ? std::nullopt : std::optional(next.text());
}

/// The last four digits decide. What is no digit counts 0 in the last two places, and ends the year before them.
bool ends_in_leap_year(std::string_view text)
{
    // Counts the digits at the end of the text. If there is nothing but digits, npos + 1 wraps to
    // 0 and the whole length counts.
    const size_t digits = text.size() - (text.find_last_not_of("0123456789") + 1);
    const bool has_century = digits > 2;
    int year = 0;
    for (const char character : text.substr(text.size() - std::min(text.size(), std::clamp<size_t>(digits, 2, 4))))
        year = year * 10 + (character >= '0' && character <= '9' ? character - '0' : 0);
    // "1900" has its century and is no leap year, while the "00" at the end of "01/01/00" passes
    // as a multiple of 4.
    return has_century ? std::chrono::year(year).is_leap() : year % 4 == 0;
}

auto digit_step(Direction direction)
{
    return [direction](incdec&, std::string_view digits, std::string_view pattern, std::string_view picture) {
        return step_digits(digits, pattern, picture, direction);
    };
}

} // namespace

const host::ClassInfo& incdec::info()
{
    static const auto info =
        host::describe<incdec, qvbase>("incdec")
            .read_only("pRules", [](incdec& self) { return self.odometer_.table(); })
            .method("incit", &incdec::incit)
            .method("decit", &incdec::decit)
            .method("incnum", digit_step(Direction::up))
            .method("decnum", digit_step(Direction::down))
            .method("dtostring", [](incdec&, const host::Args& args) { return dtostring(args[1]); })
            .method("stodata",
                    [](incdec&, std::string_view text, std::string_view type) { return stodata(text, type); })
            .method(
                "isleap", [](incdec&, const Value& year) { return isleap(year); }, host::Answer{false})
            .method(
                "isrule", [](incdec&, std::string_view text) { return isrule(text); }, host::Answer{false})
            .method(
                "istype", [](incdec&, std::string_view text) { return istype(text); }, host::Answer{false});
    return info;
}

std::string incdec::dtostring(const Value& data)
{
    std::string text = host::value_text(data);
    // Without a point the whole length counts, and so does a minus sign: -1234567890123456 has 17
    // characters and becomes asterisks.
    if (data.is_number() && std::min(text.find('.'), text.size()) > most_whole_characters)
        return std::string(too_wide);
    return text;
}

Value incdec::stodata(std::string_view text, std::string_view type)
{
    if (host::same_text(type, "D"))
        return date_of(text);
    // A logical given as "1" is settled here, before value_of_text() sees it.
    if (host::same_text(type, "L") && host::same_text(text, "1"))
        return true;
    return host::value_of_text(text, type);
}

bool incdec::isleap(const Value& year)
{
    return (year.is_text() || year.is_number() || year.is_date()) && ends_in_leap_year(host::value_text(year));
}

bool incdec::isrule(std::string_view text)
{
    const std::string rule = host::upper(text);
    // One type letter anywhere rules a text out, so no text is both a rule and a type. That lets
    // read_request() take them in either order. "X.5" is a rule, "N" is not, and neither is an
    // empty text.
    return rule.find_first_of(type_letters) == std::string::npos
           && rule.find_first_of("A! .X0123456789") != std::string::npos;
}

bool incdec::istype(std::string_view text)
{
    return text.size() == 1 && host::contains(type_letters, host::upper(text));
}

std::optional<incdec::Request> incdec::read_request(const host::Args& args)
{
    // The count is tested first, so that the first argument is looked at only if there is one.
    if (args.count() == 0 || args.count() > 3 || !host::contains(type_letters, std::string{args[1].type_letter()}))
        return std::nullopt;
    std::string type;
    std::string rule;
    for (size_t position = 2; position <= args.count(); ++position) {
        const std::string& text = args[position].text();
        if (type.empty() && istype(text))
            type = host::upper(text);
        else if (rule.empty() && isrule(text))
            rule = text;
        else if (args[position] != "")
            return std::nullopt;
    }
    // Two extra arguments that are both empty make the request invalid, though one alone does not.
    if (args.count() == 3 && type.empty() && rule.empty())
        return std::nullopt;
    return Request{type.empty() ? args[1].type_letter() : type.front(), rule};
}

Value incdec::step(const host::Args& args, Direction direction)
{
    const Value& data = args[1];
    const auto request = read_request(args);
    const std::string text = dtostring(data);
    if (!request || (data.is_number() && text.starts_with('*')))
        return data;
    const auto stepped = step_text(text, *request, direction);
    if (!stepped)
        return data;
    // The data's own letter decides here, not the requested type: a number stepped as a text still
    // comes back as a number.
    const Value result = stodata(*stepped, std::string{data.type_letter()});
    // A date that is stepped as a text or a number may leave the calendar.
    return result.is_date() && result.is_empty() ? data : result;
}

std::optional<std::string> incdec::step_text(const std::string& text, const Request& request, Direction direction)
{
    switch (request.type) {
    // A toggle has no direction, and whatever is not T becomes T.
    case 'L': return host::same_text(host::upper(text), "T") ? "F" : "T";
    case 'D': return step_date(text, direction);
    case 'N':
    // step() stops numbers that are too wide, but a text of asterisks with the type N gets as far
    // as this.
    case 'F': return text == too_wide ? std::nullopt : step_number(text, request.rule, direction);
    default: return odometer_.step(text, request.rule, direction);
    }
}

} // namespace quorframe
