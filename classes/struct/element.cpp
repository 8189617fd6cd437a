#include "classes/struct/element.h"

#include "host/core/class_info.h"
#include "nxl/constants/class_errors.h"

namespace classes {

using host::Value;

const host::ClassInfo& Element::info()
{
    static const auto info = host::describe<Element, structbase>("element")
                                 .property("myname", &Element::myname)
                                 .property("ctype", &Element::ctype)
                                 .property("offset", &Element::offset)
                                 .read_only("length", &Element::length)
                                 .read_only("length_win32", &Element::length_win32)
                                 .property("valuehex", &Element::valuehex_access, &Element::set_valuehex,
                                           Refusal{STRUCT_ERROR_PARAMETER_COUNT, STRUCT_ERROR_PARAMETER_ERROR});
    return info;
}

bool Element::set_up(qvctypesandsizes& table, std::string_view element_name, std::string_view type, double at)
{
    refer_to_table(table);
    name = element_name;
    myname = element_name;
    ctype = type;
    offset = at;
    return true;
}

size_t Element::length_win32()
{
    const auto types = table();
    return types ? types->sizeof_(ctype.text()) : 0;
}

void Element::set_value(const Value& content)
{
    lasterrorcode = STRUCT_ERROR_NO_ERROR;
    value = content;
}

void Element::set_valuehex(std::string_view digits)
{
    if (accepts_hex(digits))
        valuehex_ = digits;
}

std::string Element::image_digits()
{
    std::string digits(without_hex_prefix(valuehex_));
    digits.resize(length(), '0');
    return digits;
}

Value Element::qvctypesandsizespointer() const
{
    const auto object = table_.lock();
    return object ? Value(object) : Value(false);
}

void Element::refer_to_table(host::Object& table)
{
    const auto shared = table.share();
    table_ = shared;
    unowned_table_ = table.parent() ? nullptr : shared;
}

std::shared_ptr<qvctypesandsizes> Element::table() const
{
    return std::dynamic_pointer_cast<qvctypesandsizes>(table_.lock());
}

bool Element::accepts_hex(std::string_view digits)
{
    const bool is_accepted = !host::is_blank(digits) && ishex(digits);
    lasterrorcode = is_accepted ? STRUCT_ERROR_NO_ERROR : STRUCT_ERROR_PARAMETER_ERROR;
    return is_accepted;
}

} // namespace classes
