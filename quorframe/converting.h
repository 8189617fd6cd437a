// Setters for published fields that take a value of any kind, through its value text.
#pragma once

#include "host/core/value_text.h"

namespace quorframe {

/// False and 0 stand for no text.
template<class Control>
auto converting(std::string Control::*field)
{
    return [field](Control& self, const host::Value& value) {
        self.*field = value.is_empty() ? value.text() : host::value_text(value);
    };
}

template<class Control>
auto converting(double Control::*field)
{
    return [field](Control& self, const host::Value& value) { self.*field = host::number_or_default(value, 0); };
}

} // namespace quorframe
