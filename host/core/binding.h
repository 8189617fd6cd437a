// Calls a typed C++ function with the arguments of a call by name. Only class_info.h and registry.h need this.
//
// A parameter may be a bool, a number or enum (fractions cut off), a string or string_view, a Date, a Value of any
// kind, a const Array&, or a reference to an object of some class. Value& receives a result by reference, and Array&
// demands an array by reference. Trailing std::optional parameters may be left out. A function whose one parameter is
// `const Args&` gets whatever was given. A function without a result answers true.
#pragma once

#include "host/core/args.h"
#include "host/core/object.h"

#include <functional>
#include <optional>

namespace host {

/// What is wrong with the arguments of a call.
enum class Mismatch { count, kind };

namespace binding {

template<class T>
inline constexpr bool is_optional = false;
template<class T>
inline constexpr bool is_optional<std::optional<T>> = true;

template<class T>
bool fits(const Value& value)
{
    if constexpr (std::same_as<T, bool>)
        return value.is_logical();
    else if constexpr (Numeric<T>)
        return value.is_number();
    else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>)
        return value.is_text();
    else if constexpr (std::same_as<T, Date>)
        return value.is_date();
    else if constexpr (std::same_as<T, Array>)
        return value.is_array();
    else if constexpr (std::derived_from<T, Object>)
        return dynamic_cast<T*>(value.object()) != nullptr;
    else
        return std::same_as<T, Value>;
}

/// The value must fit.
template<class T>
decltype(auto) as(const Value& value)
{
    if constexpr (std::same_as<T, bool>)
        return value.logical();
    else if constexpr (std::floating_point<T>)
        return static_cast<T>(value.number());
    else if constexpr (std::same_as<T, uint32_t>)
        return low_32_bits(value.number());
    else if constexpr (Numeric<T>)
        return static_cast<T>(value.integer());
    else if constexpr (std::same_as<T, std::string> || std::same_as<T, std::string_view>)
        return value.text();
    else if constexpr (std::same_as<T, Date>)
        return value.date();
    else if constexpr (std::same_as<T, Array>)
        return *value.array();
    else if constexpr (std::derived_from<T, Object>)
        return dynamic_cast<T&>(*value.object());
    else
        return value;
}

template<class Parameter, class T = std::remove_cvref_t<Parameter>>
bool argument_fits(const Args& args, size_t position)
{
    if constexpr (is_optional<T>)
        return position > args.count() || fits<typename T::value_type>(args[position]);
    else if constexpr (std::same_as<Parameter, Array&>)
        return args.array(position) != nullptr;
    else
        return fits<T>(args[position]);
}

template<class Parameter, class T = std::remove_cvref_t<Parameter>>
decltype(auto) argument(const Args& args, size_t position)
{
    if constexpr (is_optional<T>)
        return position > args.count() ? T() : T(as<typename T::value_type>(args[position]));
    else if constexpr (std::same_as<Parameter, Array&>)
        return *args.array(position);
    else if constexpr (std::same_as<Parameter, Value&>)
        return args.target(position);
    else if constexpr (std::derived_from<T, Object>)
        return as<T>(args[position]);
    else // A copy, since the same variable may be passed again to receive a result.
        return std::decay_t<decltype(as<T>(args[position]))>(as<T>(args[position]));
}

template<class Function, class... Argument>
Value result_of(const Function& function, Argument&&... arguments)
{
    if constexpr (std::is_void_v<std::invoke_result_t<Function, Argument...>>) {
        std::invoke(function, std::forward<Argument>(arguments)...);
        return true;
    } else {
        return std::invoke(function, std::forward<Argument>(arguments)...);
    }
}

template<class... Parameter>
struct Signature {
    static std::optional<Mismatch> check(const Args& args)
    {
        constexpr size_t required = (0 + ... + !is_optional<std::remove_cvref_t<Parameter>>);
        if (args.count() < required || args.count() > sizeof...(Parameter))
            return Mismatch::count;
        [[maybe_unused]] size_t position = 0;
        if (!(... && argument_fits<Parameter>(args, ++position)))
            return Mismatch::kind;
        return std::nullopt;
    }

    template<class Function, class... Self>
    static Value call(const Function& function, const Args& args, Self&... self)
    {
        return [&]<size_t... index>(std::index_sequence<index...>)
        {
            return result_of(function, self..., argument<Parameter>(args, index + 1)...);
        }
        (std::index_sequence_for<Parameter...>());
    }
};

template<>
struct Signature<const Args&> {
    static std::optional<Mismatch> check(const Args&) { return std::nullopt; }

    template<class Function, class... Self>
    static Value call(const Function& function, const Args& args, Self&... self)
    {
        return result_of(function, self..., args);
    }
};

template<class Result, class... Parameter>
Signature<Parameter...> whole_signature(std::function<Result(Parameter...)>*);
template<class Result, class Self, class... Parameter>
Signature<Parameter...> signature_after_self(std::function<Result(Self, Parameter...)>*);

template<class Result, class Class, class... Parameter>
Signature<Parameter...> method_signature(Result (Class::*)(Parameter...));
template<class Result, class Class, class... Parameter>
Signature<Parameter...> method_signature(Result (Class::*)(Parameter...) const);
template<class Function, class Wrapped = decltype(std::function(std::declval<Function>()))>
auto method_signature(Function) -> decltype(signature_after_self(static_cast<Wrapped*>(nullptr)));

/// Of a member function, or of a function or lambda that takes the object first.
template<class Method>
using MethodSignature = decltype(method_signature(std::declval<Method>()));
template<class Function>
using FunctionSignature =
    decltype(whole_signature(static_cast<decltype(std::function(std::declval<Function>()))*>(nullptr)));

} // namespace binding

} // namespace host
