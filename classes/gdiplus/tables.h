// For the class tables of the drawing classes.
#pragma once

#include "classes/gdiplus/gdiobject.h"
#include "host/core/class_info.h"

namespace classes {

inline Refusal gdi_refusal(host::Value answer = true)
{
    return {GDIPLUS_ERROR_PARAMETER_COUNT, GDIPLUS_ERROR_PARAMETER_ERROR, std::move(answer)};
}

/// A class's table, begun with its settings. Writing what is no number to one of them is a code, not a host error.
template<class T>
host::ClassTable<T>
describe_with_settings(std::string name,
                       std::initializer_list<std::pair<const char*, gdiobject::Setting T::*>> settings)
{
    auto table = host::describe<T, gdiobject>(std::move(name));
    for (const auto& [property, field] : settings)
        table.property(
            property, field, [field = field](T& self, double value) { self.*field = value; }, gdi_refusal());
    return table;
}

} // namespace classes
