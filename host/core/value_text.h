// Values as text, and back: the one set of rules that the base classes, the controls and the forms share.
#pragma once

#include "host/core/value.h"

namespace host {

/// The number that a text begins with: blanks, a sign, digits and at most one point. 0 when it begins with none.
double number_of(std::string_view text);

/// Rounded to a whole number, without blanks.
std::string whole_text(double number);

/// The host's default number text: rounded to a whole number and right-aligned in ten characters.
std::string number_text(double number);

/// "T" or "F"; month/day/four-digit year; a number with at most 15 decimals and no trailing zeros; a text as it is.
/// Any other kind gives an empty text.
std::string value_text(const Value& value);

/// Reads value text as the kind that the letter names: "L", "D", "N" or "F". Any other letter leaves it a text.
Value value_of_text(std::string_view text, std::string_view type_letter);

/// The value text of a text or a number, or of the fallback when it is empty. Any other kind comes back unchanged.
Value text_or_default(const Value& value, const Value& fallback);

/// The number in the value text of a value, or of the fallback when it is empty.
double number_or_default(const Value& value, const Value& fallback);

} // namespace host
