#include "classes/qvcode/c_types.h"

#include "host/core/extensions.h"
#include "host/core/text.h"

#include <algorithm>

namespace classes {

namespace {

using enum CType::Kind;

constexpr CType types[] = {
    {"int", "SIZEOF_int", signed_integer, "I"},
    {"signed", "SIZEOF_signed", signed_integer},
    {"signedint", "SIZEOF_signedint", signed_integer},
    {"unsignedint", "SIZEOF_unsignedint", unsigned_integer},
    {"int8", "SIZEOF_int8", signed_integer},
    {"int16", "SIZEOF_int16", signed_integer},
    {"int32", "SIZEOF_int32", signed_integer},
    {"int64", "SIZEOF_int64", signed_integer},
    {"char", "SIZEOF_char", character, "C"},
    {"unsignedchar", "SIZEOF_unsignedchar", character},
    {"signedchar", "SIZEOF_signedchar", character},
    {"short", "SIZEOF_short", signed_integer},
    {"shortint", "SIZEOF_shortint", signed_integer},
    {"signedshortint", "SIZEOF_signedshortint", signed_integer},
    {"unsignedshort", "SIZEOF_unsignedshort", unsigned_integer},
    {"unsignedshortint", "SIZEOF_unsignedshortint", unsigned_integer},
    {"long", "SIZEOF_long", signed_integer},
    {"longint", "SIZEOF_longint", signed_integer},
    {"signedlongint", "SIZEOF_signedlongint", signed_integer},
    {"longlong", "SIZEOF_longlong", signed_integer},
    {"unsignedlonglong", "SIZEOF_longlong", unsigned_integer},
    {"unsignedlongint", "SIZEOF_unsignedlongint", unsigned_integer},
    {"enum", "SIZEOF_enum", opaque},
    {"float", "SIZEOF_float", real, "F"},
    {"double", "SIZEOF_double", real},
    {"longdouble", "SIZEOF_longdouble", real},
    {"bool", "SIZEOF_bool", logical, "L"},
    {"boolean", "SIZEOF_boolean", logical},
    {"byte", "SIZEOF_byte", unsigned_integer},
    {"dword", "SIZEOF_dword", unsigned_integer},
    {"word", "SIZEOF_word", unsigned_integer},
    {"colorref", "SIZEOF_colorref", unsigned_integer},
    {"pointer", "SIZEOF_pointer", address},
    {"wparam", "SIZEOF_wparam", opaque},
    {"lparam", "SIZEOF_lparam", opaque},
    {"pointerlong", "SIZEOF_pointerlong", address},
    {"pointershort", "SIZEOF_pointershort", address},
    {"atom", "SIZEOF_atom", opaque},
    {"handle", "SIZEOF_handle", address},
    {"winproc", "SIZEOF_winproc", address},
    {"callback", "SIZEOF_callback", address},
    {"hfile", "SIZEOF_hfile", address},
    {"hicon", "SIZEOF_hicon", address},
    {"hcursor", "SIZEOF_hcursor", address},
    {"enumrestypeproc", "SIZEOF_enumrestypeoroc", opaque},
    {"gprectf", "SIZEOF_GpRectF", structure},
    {"guid", "SIZEOF_GUID", structure},
};

struct Conversion {
    std::string_view result_type;
    std::string_view write_function;
    std::string_view read_function;
};

Conversion conversion_of(CType::Kind kind)
{
    switch (kind) {
    case signed_integer:
    case unsigned_integer: return {"n", "STRUCT_writearbint", "STRUCT_readarbint"};
    case logical: return {"l", "STRUCT_writearbint", "STRUCT_readarbint"};
    case character: return {"c", "STRUCT_writechar", "STRUCT_readchar"};
    case real: return {"n", "STRUCT_writefloat", "STRUCT_readfloat"};
    case address: return {"n", "STRUCT_writeaddress", "STRUCT_readaddress"};
    case opaque: return {"n"};
    case structure: break;
    }
    return {"o"};
}

const CType* find_by(std::string_view CType::*column, std::string_view wanted)
{
    wanted = host::without_trailing_blanks(wanted);
    const auto* found =
        std::ranges::find_if(types, [&](const CType& type) { return host::same_name(type.*column, wanted); });
    return wanted.empty() || found == std::end(types) ? nullptr : found;
}

} // namespace

std::string_view CType::result_type() const
{
    return conversion_of(kind).result_type;
}

std::string_view CType::write_function() const
{
    return conversion_of(kind).write_function;
}

std::string_view CType::read_function() const
{
    return conversion_of(kind).read_function;
}

int CType::size() const
{
    return host::call_function(size_function).integer();
}

std::span<const CType> c_types()
{
    return types;
}

const CType* find_c_type(std::string_view name)
{
    return find_by(&CType::name, name);
}

const CType* find_c_type_by_letter(std::string_view host_letter)
{
    return find_by(&CType::host_letter, host_letter);
}

} // namespace classes
