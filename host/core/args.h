// The arguments of a call by name.
#pragma once

#include "host/core/value.h"

namespace host {

/// Passes a variable by reference: call_function("BS_ParseOnCharHst", {text, "=", ByReference{left}, ...}).
struct ByReference {
    Value& variable;
};

/// Arguments by position, counted from 1. One that was not given reads as false.
class Args {
public:
    Args() = default;
    template<class... T>
    requires(... && (std::convertible_to<T, Value> || std::same_as<std::decay_t<T>, ByReference>))
        Args(T&&... arguments)
    {
        arguments_.reserve(sizeof...(T));
        (add(std::forward<T>(arguments)), ...);
    }

    void add(Value value) { arguments_.push_back({std::move(value), nullptr}); }
    void add(ByReference reference) { arguments_.push_back({{}, &reference.variable}); }

    size_t count() const { return arguments_.size(); }
    const Value& operator[](size_t position) const;

    /// The caller's variable; null unless the argument was passed by reference.
    Value* variable(size_t position) const;
    /// The caller's array; null unless the argument is an array passed by reference.
    Array* array(size_t position) const;
    /// Where a result goes: the caller's variable, or a copy that nobody reads. The argument must exist.
    Value& target(size_t position) const;

private:
    struct Argument {
        mutable Value value;
        Value* variable;
    };

    bool has(size_t position) const { return position >= 1 && position <= count(); }

    std::vector<Argument> arguments_;
};

} // namespace host
