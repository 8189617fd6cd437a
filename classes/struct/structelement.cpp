#include "classes/struct/structelement.h"

#include "host/core/class_info.h"
#include "nxl/constants/class_errors.h"

namespace classes {

using host::Value;

namespace {

bool is_offset(double bytes)
{
    return bytes >= 0 && bytes <= INT16_MAX;
}

// Called as methods, the two value hooks take a second argument: false for no conversion.

void value_assign_by_name(structelement& self, const Value& content, const std::optional<Value>& convert)
{
    self.value_assign(content, convert != Value(false));
}

void valuehex_assign_by_name(structelement& self, std::string_view digits, const std::optional<Value>& convert)
{
    self.valuehex_assign(digits, convert != Value(false));
}

} // namespace

const host::ClassInfo& structelement::info()
{
    using Self = structelement;
    static const auto info = [] {
        auto table = host::describe<Self, Element>("structelement");
        // Each write hook is a method too, with an answer to a wrong count of arguments.
        const auto hooked = [&](const std::string& name, auto getter, auto setter,
                                int count_code = STRUCT_ERROR_PARAMETER_COUNT) {
            const Refusal refusal{count_code, STRUCT_ERROR_PARAMETER_ERROR};
            table.property(name, getter, setter, refusal).method(name + "_assign", setter, refusal);
        };
        hooked("qvctypesandsizespointer", &Self::qvctypesandsizespointer, &Self::qvctypesandsizespointer_assign,
               STRUCT_ERROR_PARAMETER_ERROR);
        hooked("name", &Self::name, &Self::name_assign);
        hooked("myname", &Self::myname, &Self::myname_assign);
        hooked("ctype", &Self::ctype, &Self::ctype_assign);
        hooked("offset", &Self::offset, &Self::offset_assign);
        hooked("value", &Self::value_access, value_assign_by_name);
        hooked("valuehex", &Self::valuehex_access, valuehex_assign_by_name);
        return table.property("valueset", &Self::valueset);
    }();
    return info;
}

structelement::structelement()
{
    qvclass = tag;
    ctype = "unit";
}

bool structelement::accepts(bool is_sound)
{
    lasterrorcode = is_sound ? STRUCT_ERROR_NO_ERROR : STRUCT_ERROR_PARAMETER_ERROR;
    return is_sound;
}

void structelement::qvctypesandsizespointer_assign(host::Object& object)
{
    if (accepts(!object.has_property("qvclass")
                || host::same_text(object.get("qvclass").text(), qvctypesandsizes::tag)))
        refer_to_table(object);
}

void structelement::name_assign(std::string_view text)
{
    if (accepts(!host::is_blank(text)))
        name = text;
}

void structelement::myname_assign(std::string_view text)
{
    if (accepts(!host::is_blank(text)))
        myname = text;
}

void structelement::ctype_assign(std::string_view type)
{
    const auto types = table();
    if (accepts(types && types->ctypeexists(type)))
        ctype = type;
}

void structelement::offset_assign(double bytes)
{
    if (accepts(is_offset(bytes)))
        offset = bytes;
}

bool structelement::set_up(qvctypesandsizes& table, std::string_view element_name, std::string_view type, double at)
{
    return accepts(is_offset(at)) && Element::set_up(table, element_name, type, at);
}

bool structelement::has_value()
{
    lasterrorcode = valueset ? STRUCT_ERROR_NO_ERROR : STRUCT_ERROR_VALUE_NOT_SET;
    return valueset;
}

Value structelement::value_access()
{
    return has_value() ? value : host::null;
}

std::string structelement::valuehex_access()
{
    return has_value() ? valuehex_ : "";
}

size_t structelement::length()
{
    const size_t digits = valuehex_access().size();
    return digits > 0 ? digits : Element::length();
}

size_t structelement::image_length()
{
    const size_t digits = image_digits().size();
    return digits > 0 ? digits : Element::length();
}

std::optional<Value> structelement::converted(const std::function<Value(qvctypesandsizes&)>& conversion)
{
    const auto types = table();
    if (!types)
        return fail(STRUCT_ERROR_CONVERSION_ERROR, std::nullopt);
    Value result = conversion(*types);
    if (types->lasterrorcode != QVCTAS_ERROR_NO_ERROR)
        return fail(types->lasterrorcode.integer(), std::nullopt);
    return result;
}

void structelement::value_assign(const Value& content, bool convert)
{
    if (convert) {
        const auto digits = converted([&](qvctypesandsizes& types) { return types.hst2c(ctype.text(), content); });
        if (!digits)
            return;
        valuehex_ = digits->text();
    }
    Element::set_value(content);
    valueset = true;
}

void structelement::valuehex_assign(std::string_view digits, bool convert)
{
    if (!accepts_hex(digits))
        return;
    if (convert) {
        const auto content = converted([&](qvctypesandsizes& types) { return types.c2hst(ctype.text(), digits); });
        if (!content)
            return;
        value_assign(*content, false);
    }
    valuehex_ = digits;
}

} // namespace classes
