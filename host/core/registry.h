// What the host knows by name: classes, programs and public variables. Through these a lower layer reaches a higher.
#pragma once

#include "host/core/class_info.h"

namespace host {

using Constructor = std::unique_ptr<Object> (*)();

void register_class(std::string_view class_name, Constructor constructor);

template<class... T>
void register_classes()
{
    (register_class(T::info().name(), []() -> std::unique_ptr<Object> { return std::make_unique<T>(); }), ...);
}

std::vector<std::string> registered_classes();

/// Null and a host error when there is no such class.
std::shared_ptr<Object> create_object(std::string_view class_name, const Args& args = {});
/// The same before its creation handlers have run, for Object::add_by_class.
std::unique_ptr<Object> construct_object(std::string_view class_name);

/// Answers nothing for arguments that it cannot take.
using Program = std::function<std::optional<Value>(const Args&)>;

void register_untyped_program(std::string_view name, Program program);

/// binding.h lists the types that the function's parameters may have.
template<class Function>
void register_program(std::string_view name, Function function)
{
    register_untyped_program(name, [function](const Args& args) -> std::optional<Value> {
        using Signature = binding::FunctionSignature<Function>;
        if (Signature::check(args))
            return std::nullopt;
        return Signature::call(function, args);
    });
}

bool has_program(std::string_view name);
/// A missing program, or arguments that it cannot take, are a host error and yield false.
Value run_program(std::string_view name, const Args& args = {});

/// Null when nobody has declared it.
Value* find_variable(std::string_view name);
/// The public variable of that name, declared as false if it is new. It lives until the variables are released.
Value& variable(std::string_view name);
/// Lets go of all that the variables hold, while the rest of the host still works.
void release_variables();

/// The public `cwd`; an empty text when it is not a text.
std::string start_folder();

} // namespace host
