// STRUCT_: memory blocks, and the fields of a structure that is held as hex byte text.
#include "nxl/families/families.h"
#include "nxl/hex.h"
#include "nxl/text.h"
#include "platform/system/address_space.h"

#include <algorithm>
#include <cstring>

namespace nxl {

namespace {

enum LastError : int { no_error, wrong_count, wrong_parameter, conversion_failed };

int last_error = no_error;

void answer_failure(Call& call, LastError error, auto result)
{
    last_error = error;
    call.answer(result);
}

/// Clears the last error, then sets it when the parameters are not of these kinds.
bool accept(const Call& call, std::string_view letters)
{
    last_error = call.count() != std::ssize(letters) ? wrong_count : call.matches(letters) ? no_error : wrong_parameter;
    return last_error == no_error;
}

std::optional<std::string> decode(std::string_view digits)
{
    std::string bytes(digits.size() / 2, '\0');
    if (HEX_ToBytes(digits, std::as_writable_bytes(std::span(bytes))) < 0)
        return std::nullopt;
    return bytes;
}

std::string encode(std::string_view bytes)
{
    return HEX_FromBytes(std::as_bytes(std::span(bytes)));
}

// Memory blocks

void STRUCT_allocate_memory(Call& call)
{
    constexpr size_t spare_bytes = 2;
    if (call.count() != 1)
        return call.answer(-1);
    if (!call.is_number(1) || call.integer(1) < 1)
        return call.answer(-2);
    call.answer(platform::allocate_block(call.integer(1) + spare_bytes).value_or(-3));
}

void STRUCT_deallocate_memory(Call& call)
{
    if (call.count() != 1)
        return call.answer(-1);
    if (!call.is_number(1))
        return call.answer(-2);
    call.answer(platform::free_block(call.integer(1)) ? call.integer(1) : -3);
}

void STRUCT_readstruct(Call& call)
{
    constexpr int32_t most_bytes_in_a_text = INT32_MAX / 2;
    if (!accept(call, "NN"))
        return call.answer("");
    const int32_t address = call.integer(1);
    const int32_t size = call.integer(2);
    if (address < 0 || size < 0)
        return answer_failure(call, wrong_parameter, "");
    const auto bytes = platform::read_memory(address, size);
    if (!bytes || size == 0 || size > most_bytes_in_a_text)
        return answer_failure(call, conversion_failed, "");
    call.answer(encode(*bytes));
}

void STRUCT_writestruct(Call& call)
{
    if (!accept(call, "CN"))
        return call.answer(0);
    const auto digits = call.text(1);
    if (digits.empty() || digits.size() % 2 != 0 || call.integer(2) < 1)
        return answer_failure(call, wrong_parameter, 0);
    const auto bytes = decode(digits);
    if (!bytes || !platform::write_memory(call.integer(2), *bytes))
        return answer_failure(call, conversion_failed, 0);
    call.answer(1);
}

void STRUCT_revendian(Call& call)
{
    if (!call.matches("C"))
        return call.answer("*Error04");
    const auto reversed = HEX_PairReverse(call.text(1));
    if (!reversed)
        return call.answer("*Error01");
    call.answer(reversed->find('\0') == reversed->npos ? *reversed : "*Error2");
}

// Integer fields, which may start at any digit and are measured in digits

struct IntegerField {
    int error;          ///< 0, or the negative code of STRUCT_readint
    std::string digits; ///< the highest first
};

IntegerField HEX_FieldToBigEndian(const Call& call)
{
    constexpr int32_t most_digits = 510;
    if (call.count() != 3)
        return {-9};
    if (!call.matches("CNN"))
        return {-10};
    const auto image = call.text(1);
    const int32_t position = call.integer(2);
    const int32_t count = call.integer(3);
    if (image.empty())
        return {-1};
    if (position < 1 || position > std::ssize(image))
        return {-3};
    const auto digits = image.substr(position - 1, std::clamp(count, 0, most_digits));
    const auto reversed = HEX_PairReverse(digits);
    if (!reversed || std::ssize(digits) != count || !decode(digits))
        return {-4};
    return {0, *reversed};
}

void STRUCT_readint(Call& call)
{
    if (call.count() == 3 && (call.integer(3) < 0 || call.integer(3) > 8))
        return call.answer(-8);
    const auto [error, digits] = HEX_FieldToBigEndian(call);
    call.answer(error ? error : static_cast<int32_t>(HEX_ToNumber(digits).value_or(0)));
}

void STRUCT_readintstring(Call& call)
{
    const auto [error, digits] = HEX_FieldToBigEndian(call);
    if (error)
        return call.answer("*Error" + std::to_string(static_cast<uint32_t>(error)));
    call.answer(TEXT_ConvertBase(16, 10, digits).value_or("*Error03"));
}

void STRUCT_writeint(Call& call)
{
    if (call.count() != 2)
        return call.answer("*Error00");
    if (!call.matches("NN"))
        return call.answer("Error01");
    const int32_t size = call.integer(2);
    call.answer(size == 2 || size == 4 ? hex_of(call.integer(1)).substr(0, 2 * size) : "*error01");
}

// Other fields, which start on a byte and are measured in bytes

/// The field's bytes. Sets the last error either way.
std::optional<std::string> HEX_FieldExtract(const Call& call, int32_t largest_size = INT32_MAX)
{
    if (!accept(call, "CNN"))
        return std::nullopt;
    const auto image = call.text(1);
    const int64_t start = int64_t{call.integer(2)} - 1;
    const int64_t size = call.integer(3);
    if (start < 0 || start % 2 != 0 || size < 1 || size > largest_size || start + 2 * size > std::ssize(image)) {
        last_error = wrong_parameter;
        return std::nullopt;
    }
    auto bytes = decode(image.substr(start, 2 * size));
    if (!bytes)
        last_error = conversion_failed;
    return bytes;
}

/// None unless there is a field of exactly the number's size.
template<typename Number>
std::optional<Number> number_in(const std::optional<std::string>& field)
{
    if (!field || field->size() != sizeof(Number))
        return std::nullopt;
    Number number;
    std::memcpy(&number, field->data(), sizeof number);
    return number;
}

void STRUCT_readarbint(Call& call)
{
    const auto number = number_in<int32_t>(HEX_FieldExtract(call));
    if (!number)
        return answer_failure(call, conversion_failed, 0);
    call.answer(*number);
}

void STRUCT_readaddress(Call& call)
{
    const auto field = HEX_FieldExtract(call, sizeof(platform::Address));
    const auto address = number_in<platform::Address>(field);
    if (field && !address)
        last_error = conversion_failed;
    call.answer(address.value_or(0));
}

void STRUCT_readfloat(Call& call)
{
    const auto field = HEX_FieldExtract(call);
    std::optional<double> number = number_in<float>(field);
    if (!number)
        number = number_in<double>(field);
    if (!number)
        last_error = conversion_failed;
    call.answer_number(number.value_or(0), 20, 4);
}

void STRUCT_readchar(Call& call)
{
    call.answer(HEX_FieldExtract(call).value_or(""));
}

void STRUCT_writearbint(Call& call)
{
    call.answer(accept(call, "NN") ? hex_of(call.integer(1)) : "");
}

void STRUCT_writeaddress(Call& call)
{
    call.answer(accept(call, "N?") ? hex_of(call.integer(1)) : "");
}

void STRUCT_writefloat(Call& call)
{
    if (!accept(call, "NN"))
        return call.answer("");
    call.answer(call.integer(2) == sizeof(float) ? hex_of(call.single(1)) : hex_of(call.real(1)));
}

void STRUCT_writechar(Call& call)
{
    if (!accept(call, "CN"))
        return call.answer("");
    if (call.text(1).empty() || call.text(1).size() > INT16_MAX)
        return answer_failure(call, wrong_parameter, "");
    if (call.c_text(1).empty())
        return answer_failure(call, conversion_failed, "");
    call.answer(encode(call.c_text(1)));
}

constexpr Entry functions[] = {
    {"STRUCT_allocate_memory", "N", STRUCT_allocate_memory},
    {"STRUCT_deallocate_memory", "N", STRUCT_deallocate_memory},
    {"STRUCT_readstruct", "NN", STRUCT_readstruct},
    {"STRUCT_writestruct", "CN", STRUCT_writestruct},
    {"STRUCT_LastErrorCode_Get", "", state<last_error>},
    {"STRUCT_revendian", "C", STRUCT_revendian},
    {"STRUCT_readint", "CNN", STRUCT_readint},
    {"STRUCT_readintstring", "CNN", STRUCT_readintstring},
    {"STRUCT_writeint", "NN", STRUCT_writeint},
    {"STRUCT_readarbint", "CNN", STRUCT_readarbint},
    {"STRUCT_writearbint", "NN", STRUCT_writearbint},
    {"STRUCT_readaddress", "CNN", STRUCT_readaddress},
    {"STRUCT_writeaddress", "NN", STRUCT_writeaddress},
    {"STRUCT_readfloat", "CNN", STRUCT_readfloat},
    {"STRUCT_writefloat", "NN", STRUCT_writefloat},
    {"STRUCT_readchar", "CNN", STRUCT_readchar},
    {"STRUCT_writechar", "CN", STRUCT_writechar},
};

} // namespace

Family structure_family()
{
    return publish<functions>();
}

} // namespace nxl
