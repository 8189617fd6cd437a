// The root's ways to split a text.
#include "classes/qvbaseclasses/qvbaseclass.h"

#include "host/core/errors.h"
#include "host/core/extensions.h"
#include "nxl/constants/burst.h"
#include "nxl/constants/class_errors.h"

#include <algorithm>

namespace classes {

using host::Array;
using host::ByReference;
using host::Value;

namespace {

bool is_ignore_list(const Array& codes)
{
    constexpr size_t longest = 16;
    return codes.size() <= longest && std::all_of(codes.begin(), codes.end(), [](const Value& code) {
               return code.is_number() && code.number() >= 0 && code.number() <= 255;
           });
}

} // namespace

/// Sets the code. Nothing for a bad separator, npos for one that is not in the text.
std::optional<size_t> qvbaseclass::find_separator(std::string_view text, std::string_view separator)
{
    if (separator.size() != 1 || host::is_blank(separator))
        return fail(QVBASE_ERROR_PARAMETER_ERROR, std::nullopt);
    const size_t position = text.find_first_of(host::upper(separator) + host::lower(separator));
    lasterrorcode = position == std::string_view::npos ? QVBASE_ERROR_CHARACTER_ERROR : QVBASE_ERROR_NO_ERROR;
    return position;
}

void qvbaseclass::parseonchar(std::string_view text, std::string_view separator)
{
    const auto position = find_separator(text, separator);
    if (!position)
        return;

    // Copies, since the text may be one of the two properties.
    std::pair<std::string, std::string> parts;
    if (*position == 0)
        parts.second = text;
    else if (*position == std::string_view::npos || *position == text.size() - 1)
        parts.first = text;
    else
        parts = std::pair(text.substr(0, *position), text.substr(*position + 1));
    std::tie(parseleft, parseright) = std::move(parts);
}

void qvbaseclass::parseonchar_ref(std::string_view text, std::string_view separator, std::string& before,
                                  std::string& after)
{
    const auto position = find_separator(text, separator);
    before = position ? text.substr(0, *position) : "";
    after = position && *position != std::string_view::npos ? text.substr(*position + 1) : "";
}

int qvbaseclass::bs_burststring(std::string_view text, int delimiter, bool use_ignores, Array& tokens)
{
    const host::Running running(*this);
    lasterrorcode = BS_ERROR_NO_ERROR;
    if (text.empty() || delimiter < 1 || delimiter > 255 || (use_ignores && !is_ignore_list(bs_ignores)))
        return fail(BS_ERROR_PARAMETER_ERROR, -1);

    const int delimiters = host::call_function("BS_Occurs", {text, delimiter}).integer();
    if (delimiters < 1)
        return delimiters;

    Value ignores = use_ignores ? bs_ignores : Array::of({0});
    Value burst = Array(static_cast<size_t>(delimiters) + 1);
    Value status = 0;
    const Value count = host::call_function(
        "BS_BurstStrings", {text, delimiter, ByReference{ignores}, ByReference{burst}, ByReference{status}});
    if (count.integer() < 0)
        return fail(status.integer(), count.integer());

    Array& found = *burst.array();
    if (tokens.size() < found.size())
        tokens.resize(found.size());
    for (size_t position = 1; position <= found.size(); ++position)
        tokens[position] = std::move(found[position]);
    return count.integer();
}

void qvbaseclass::bs_parseonchar(std::string_view text, std::string_view separator)
{
    const host::Running running(*this);
    Value before = "";
    Value after = "";
    lasterrorcode =
        host::call_function("BS_ParseOnCharHst", {text, separator, ByReference{before}, ByReference{after}});
    if (lasterrorcode != BS_ERROR_NO_ERROR)
        return;
    parseleft = before.text();
    parseright = after.text();
}

std::vector<std::string> qvbaseclass::bs_dechar_ref(std::string_view text)
{
    lasterrorcode = BS_ERROR_NO_ERROR;
    if (host::is_blank(text))
        return {};

    std::vector<std::string> tokens(1);
    bool is_quoted = false;
    for (const char character : text) {
        if (character == '"')
            is_quoted = !is_quoted;
        if (character == ',' && !is_quoted)
            tokens.emplace_back();
        else
            tokens.back() += character;
    }
    return tokens;
}

} // namespace classes
