#include "classes/qvcode/qvctypesandsizes.h"

#include "classes/qvcode/c_types.h"
#include "host/core/class_info.h"
#include "host/core/extensions.h"
#include "host/core/value_text.h"
#include "nxl/constants/class_errors.h"
#include "nxl/constants/sizes.h"

#include <cmath>
#include <limits>

namespace classes {

using host::Value;
using Kind = CType::Kind;

namespace {

// The library's integer functions know fields of four bytes only, so other sizes go through them in pieces.
constexpr size_t piece_digits = 2 * size_t{SIZEOF_int};
constexpr int piece_bits = 32;

/// Nothing when the library refuses.
std::optional<Value> ask_library(std::string_view function, const host::Args& args)
{
    Value answer = host::call_function(function, args);
    return host::call_function("STRUCT_LastErrorCode_Get") == 0 ? std::optional(std::move(answer)) : std::nullopt;
}

bool goes_in_pieces(const CType& type)
{
    const bool is_integer = type.kind == Kind::signed_integer || type.kind == Kind::unsigned_integer;
    return type.kind == Kind::logical || (is_integer && type.size() != SIZEOF_int);
}

std::optional<Value> read_in_pieces(const CType& type, std::string_view digits, int position, int bytes)
{
    const size_t field_digits = 2 * static_cast<size_t>(bytes);
    std::string field(digits.substr(position - 1, field_digits));
    if (bytes != type.size() || position % 2 == 0 || field.size() != field_digits)
        return std::nullopt;

    field.resize(2 * piece_digits, '0');
    const auto piece_at = [&](size_t start) -> uint64_t {
        return host::low_32_bits(host::call_function(type.read_function(), {field, start + 1, SIZEOF_int}).number());
    };
    const uint64_t bits = piece_at(piece_digits) << piece_bits | piece_at(0);
    if (type.kind == Kind::logical)
        return bits != 0;
    if (type.kind == Kind::unsigned_integer)
        return bits;
    const int spare_bits = 64 - 8 * bytes;
    return static_cast<int64_t>(bits << spare_bits) >> spare_bits;
}

std::optional<Value> write_in_pieces(const CType& type, const Value& value)
{
    const bool is_logical_type = type.kind == Kind::logical;
    if (!value.is_number() && !(is_logical_type && value.is_logical()))
        return std::nullopt;

    const double number = is_logical_type ? !value.is_empty() : std::trunc(value.number());
    std::string digits;
    for (const double piece : {number, std::floor(std::ldexp(number, -piece_bits))})
        digits += host::call_function(type.write_function(), {host::low_32_bits(piece), SIZEOF_int}).text();
    return digits.substr(0, 2 * static_cast<size_t>(type.size()));
}

std::optional<Value> read(const CType& type, std::string_view digits, int position, int bytes)
{
    if (goes_in_pieces(type))
        return read_in_pieces(type, digits, position, bytes);
    return ask_library(type.read_function(), {digits, position, bytes});
}

/// What is not finite has no value text, and would be written as 0; a float would turn a larger number into infinity.
bool can_hold(const CType& type, const Value& value)
{
    const double number = value.number();
    if (type.kind == Kind::real && type.size() == SIZEOF_float)
        return std::fabs(number) <= std::numeric_limits<float>::max();
    return std::isfinite(number);
}

std::optional<Value> write(const CType& type, const Value& value)
{
    if (goes_in_pieces(type))
        return write_in_pieces(type, value);
    return ask_library(type.write_function(), {value, value.is_text() ? Value(value.text().size()) : type.size()});
}

/// By way of its value text, so a number keeps at most 15 decimals.
Value converted(const Value& value, std::string_view letter)
{
    return host::value_of_text(host::value_text(value), letter == "I" ? "N" : letter);
}

bool is_within(std::optional<double> number, size_t least, size_t most)
{
    return !number || (*number >= static_cast<double>(least) && *number <= static_cast<double>(most));
}

/// The table as callers see it by name. Its last column adds up what sets a type's conversion apart.
host::Array ctypesarray(qvctypesandsizes&)
{
    enum Flag { length_from_data = 1, no_conversion = 2, character_data = 4 };
    host::Array table;
    for (const CType& type : c_types()) {
        const int flags = type.kind == Kind::character ? length_from_data + character_data
                          : type.converts()            ? 0
                                                       : no_conversion;
        for (const auto text : {type.name, type.size_function, type.result_type(), type.host_letter,
                                type.write_function(), type.read_function()})
            table.append(text);
        table.append(flags);
    }
    table.resize(50, 7);
    return table;
}

Refusal refusal(Value answer)
{
    return {QVCTAS_ERROR_PARAMETER_COUNT, QVCTAS_ERROR_PARAMETER_ERROR, std::move(answer)};
}

} // namespace

const host::ClassInfo& qvctypesandsizes::info()
{
    using Self = qvctypesandsizes;
    static const auto info = host::describe<Self, codebase>("qvctypesandsizes")
                                 .read_only("ctypesarray", ctypesarray)
                                 .method("ctypeexists", &Self::ctypeexists, refusal(false))
                                 .method("sizeof", &Self::sizeof_, refusal(0))
                                 .method("typectohst", &Self::typectohst, refusal(""))
                                 .method("typehsttoc", &Self::typehsttoc, refusal(""))
                                 .method("c2hst", &Self::c2hst, refusal(host::null))
                                 .method("hst2c", &Self::hst2c, refusal(""))
                                 .method("memoryallocate", &Self::memoryallocate, refusal(0))
                                 .method("memorydeallocate", &Self::memorydeallocate, refusal(0));
    return info;
}

const CType* qvctypesandsizes::find(std::string_view ctype)
{
    const CType* type = find_c_type(ctype);
    lasterrorcode = host::is_blank(ctype) ? QVCTAS_ERROR_PARAMETER_ERROR
                    : type                ? QVCTAS_ERROR_NO_ERROR
                                          : QVCTAS_ERROR_UNKNOWN_TYPE;
    return type;
}

const CType* qvctypesandsizes::find_convertible(std::string_view ctype)
{
    const CType* type = find(ctype);
    return type && !type->converts() ? fail(QVCTAS_ERROR_UNKNOWN_TYPE, nullptr) : type;
}

bool qvctypesandsizes::ctypeexists(std::string_view ctype)
{
    return find(ctype) != nullptr;
}

int qvctypesandsizes::sizeof_(std::string_view ctype)
{
    const host::Running running(*this);
    const CType* type = find(ctype);
    return type ? type->size() : 0;
}

std::string_view qvctypesandsizes::typectohst(std::string_view ctype)
{
    const CType* type = find(ctype);
    return type ? type->result_type() : "";
}

std::string_view qvctypesandsizes::typehsttoc(std::string_view hsttype)
{
    lasterrorcode = QVCTAS_ERROR_NO_ERROR;
    if (host::is_blank(hsttype))
        return fail(QVCTAS_ERROR_PARAMETER_ERROR, "");
    const CType* type = find_c_type_by_letter(hsttype);
    return type ? type->name : fail(QVCTAS_ERROR_UNKNOWN_TYPE, "");
}

Value qvctypesandsizes::c2hst(std::string_view ctype, std::string_view thedata, std::optional<double> thepos,
                              std::optional<double> thelen)
{
    const host::Running running(*this);
    const std::string_view digits = without_hex_prefix(thedata);
    const size_t whole_length = digits.size() / 2;
    if (host::is_blank(thedata) || !ishex(thedata) || !is_within(thepos, 1, digits.size())
        || !is_within(thelen, 0, whole_length))
        return fail(QVCTAS_ERROR_PARAMETER_ERROR, host::null);
    const CType* type = find_convertible(ctype);
    if (!type)
        return host::null;

    const int usual_length = type->kind == Kind::character ? static_cast<int>(whole_length) : type->size();
    const auto result =
        read(*type, digits, host::whole(thepos.value_or(1)), host::whole(thelen.value_or(usual_length)));
    return result ? *result : fail(QVCTAS_ERROR_PARAMETER_ERROR, host::null);
}

std::string qvctypesandsizes::hst2c(std::string_view ctype, const Value& thedata,
                                    const std::optional<std::string>& hsttype)
{
    const host::Running running(*this);
    const CType* type_of_letter = hsttype ? find_c_type_by_letter(*hsttype) : nullptr;
    if (hsttype && !type_of_letter)
        return fail(QVCTAS_ERROR_PARAMETER_ERROR, "");
    const CType* type = find_convertible(ctype);
    if (!type)
        return "";
    if (hsttype && type_of_letter != type)
        return fail(QVCTAS_ERROR_UNKNOWN_TYPE, "");

    const std::string target = hsttype ? std::string(type->host_letter) : std::string(1, thedata.type_letter());
    const Value ready = converted(thedata, target);
    if (type->kind == Kind::character ? target != "C" : ready.is_text())
        return fail(QVCTAS_ERROR_UNKNOWN_TYPE, "");

    const auto digits = can_hold(*type, thedata) ? write(*type, ready) : std::nullopt;
    return digits ? digits->text() : fail(QVCTAS_ERROR_PARAMETER_ERROR, "");
}

int qvctypesandsizes::memoryallocate(double howmany, const std::optional<std::string>& ctype)
{
    const host::Running running(*this);
    lasterrorcode = QVCTAS_ERROR_NO_ERROR;
    if (host::whole(howmany) < 1)
        return fail(QVCTAS_ERROR_PARAMETER_ERROR, 0);
    const int element_size = ctype && !host::is_blank(*ctype) ? sizeof_(*ctype) : 1;
    if (lasterrorcode != QVCTAS_ERROR_NO_ERROR)
        return 0;

    // Held within an int: of a larger count the library would take the low bits, and answer too small a block.
    const int answer = host::call_function("STRUCT_allocate_memory", {host::whole(howmany * element_size)}).integer();
    switch (answer) {
    case -1: return fail(QVCTAS_ERROR_PARAMETER_COUNT, answer);
    case -2: return fail(QVCTAS_ERROR_PARAMETER_ERROR, answer);
    default: return answer < 1 ? fail(STRUCT_ERROR_NOT_ALLOCATED, answer) : answer;
    }
}

int qvctypesandsizes::memorydeallocate(int address)
{
    const host::Running running(*this);
    lasterrorcode = QVCTAS_ERROR_NO_ERROR;
    if (address < 1)
        return fail(QVCTAS_ERROR_PARAMETER_ERROR, 0);

    const int answer = host::call_function("STRUCT_deallocate_memory", {address}).integer();
    switch (answer) {
    case -1: return fail(QVCTAS_ERROR_PARAMETER_COUNT, answer);
    case -2: return fail(QVCTAS_ERROR_PARAMETER_ERROR, answer);
    case -3: return fail(STRUCT_ERROR_NXL_FAILURE, answer);
    default: return answer != address ? fail(STRUCT_ERROR_NO_MEMORY_TO_DEALLOCATE, answer) : answer;
    }
}

std::string_view without_hex_prefix(std::string_view digits)
{
    return digits.size() > 2 && host::same_name(digits.substr(0, 2), "0x") ? digits.substr(2) : digits;
}

} // namespace classes
