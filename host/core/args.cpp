#include "host/core/args.h"

namespace host {

const Value& Args::operator[](size_t position) const
{
    static const Value missing;
    return has(position) ? target(position) : missing;
}

Value* Args::variable(size_t position) const
{
    return has(position) ? arguments_[position - 1].variable : nullptr;
}

Array* Args::array(size_t position) const
{
    Value* value = variable(position);
    return value ? value->array() : nullptr;
}

Value& Args::target(size_t position) const
{
    const Argument& argument = arguments_.at(position - 1);
    return argument.variable ? *argument.variable : argument.value;
}

} // namespace host
