// BS_: counting a byte in a text, and splitting a text at it.
#include "nxl/constants/burst.h"
#include "nxl/families/families.h"
#include "nxl/text.h"

#include <algorithm>
#include <array>
#include <string>

namespace nxl {

namespace {

constexpr int max_ignored_bytes = 16;
constexpr int max_delimiters = 65535;

/// The failure points that BS_ERROR_POINT_GET answers; each function numbers its own.
enum BurstPoint { text_too_short = 1, bad_ignore_array, ignore_not_loaded, bad_result_array = 5, token_not_stored = 9 };
enum ParsePoint { left_not_stored = 1, right_not_stored };

// Only a failure writes these; a success does not clear them.
int last_host_error = 0;
int last_failure_point = 0;

using ByteSet = std::array<bool, 256>;

/// Answers the status, for the caller to pass on.
int record_failure(int status, int point, int host_error = 0)
{
    last_host_error = host_error;
    last_failure_point = point;
    return status;
}

/// A separator given as a text of one character, or as a number whose low 8 bits count.
std::optional<char> separator_byte(const Call& call, int position)
{
    if (call.is_number(position))
        return static_cast<char>(call.integer(position));
    const auto text = call.text(position);
    return text.size() == 1 ? std::optional(text.front()) : std::nullopt;
}

/// The same, but an integer serves too, and the number must be the code of a byte.
std::optional<char> counted_byte(const Call& call, int position)
{
    if (!call.is_number(position) && call.type(position) != 'I')
        return separator_byte(call, position);
    const double code = call.real(position);
    return code > -1 && code < 256 ? std::optional(static_cast<char>(call.integer(position))) : std::nullopt;
}

int load_ignored_bytes(const Variable& array, ByteSet& ignored)
{
    const auto size = array.dimensions();
    if (!size || size->columns != 0 || size->rows > max_ignored_bytes || !array.exists())
        return record_failure(BS_ERROR_PARAMETER_ERROR, bad_ignore_array);
    for (int row = 1; row <= size->rows; ++row) {
        const Loaded element = array.element(row).load();
        if (element.error())
            return record_failure(BS_ERROR_API_ERROR, ignore_not_loaded, element.error());
        ignored[static_cast<uint8_t>(integer_of(element.value()))] = true;
    }
    return BS_ERROR_NO_ERROR;
}

/// Every delimiter ends a token, even an empty one; what follows the last is a token only when it is not empty.
int store_tokens(std::string_view text, char delimiter, const ByteSet& ignored, const Variable& array, int& stored)
{
    std::string token;
    int error = 0;
    const auto store_token = [&] {
        error = array.element(++stored).store_text(token);
        token.clear();
    };
    for (auto byte = text.begin(); byte != text.end() && !error; ++byte) {
        if (ignored[static_cast<uint8_t>(*byte)])
            continue;
        if (*byte == delimiter)
            store_token();
        else
            token += *byte;
    }
    if (!token.empty())
        store_token();
    return error ? record_failure(BS_ERROR_API_ERROR, token_not_stored, error) : BS_ERROR_NO_ERROR;
}

int burst(const Call& call, int& stored)
{
    const auto text = call.text(1);
    if (text.size() <= 1)
        return record_failure(BS_ERROR_PARAMETER_ERROR, text_too_short);

    ByteSet ignored{};
    if (const int status = load_ignored_bytes(call.variable(3), ignored); status != BS_ERROR_NO_ERROR)
        return status;

    const auto delimiter = static_cast<char>(call.integer(2));
    const auto result = call.variable(4);
    const auto size = result.dimensions();
    if (!size || TEXT_ByteCount(delimiter, text) > std::min(size->rows, max_delimiters))
        return record_failure(BS_ERROR_PARAMETER_ERROR, bad_result_array);
    return store_tokens(text, delimiter, ignored, result, stored);
}

void BS_Occurs(Call& call)
{
    const auto separator = counted_byte(call, 2);
    const auto text = call.text(1);
    if (!separator || text.empty())
        return call.answer(-BS_ERROR_PARAMETER_ERROR);
    call.answer(TEXT_ByteCount(*separator, text));
}

/// (text, delimiter, &bytes to ignore, &tokens, &status)
void BS_BurstStrings(Call& call)
{
    int stored = 0;
    const int status = burst(call, stored);
    call.variable(5).store_number(status);
    call.answer(status == BS_ERROR_NO_ERROR ? stored : -1);
}

/// (text, separator, &left, &right)
void BS_ParseOnCharHst(Call& call)
{
    const auto separator = separator_byte(call, 2);
    if (!separator || !call.is_text(1))
        return call.answer(BS_ERROR_PARAMETER_ERROR);

    const auto text = call.text(1);
    const auto left = text.substr(0, text.find(*separator));
    const auto right = text.substr(std::min(left.size() + 1, text.size()));
    int status = BS_ERROR_NO_ERROR;
    if (const int error = call.variable(3).store_text(left))
        status = record_failure(BS_ERROR_API_ERROR, left_not_stored, error);
    if (const int error = call.variable(4).store_text(right))
        status = record_failure(BS_ERROR_API_ERROR, right_not_stored, error);
    call.answer(status);
}

constexpr Entry functions[] = {
    {"BS_Occurs", "C?", BS_Occurs},
    {"BS_BurstStrings", "CNRRR", BS_BurstStrings},
    {"BS_ParseOnCharHst", "C?RR", BS_ParseOnCharHst},
    {"BS_API_ERROR_CODE_GET", "", state<last_host_error>},
    {"BS_ERROR_POINT_GET", "", state<last_failure_point>},
};

} // namespace

Family burst_family()
{
    return publish<functions>();
}

} // namespace nxl
