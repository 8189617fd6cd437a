#include "host/core/registry.h"

#include "host/core/errors.h"

#include <algorithm>
#include <utility>

namespace host {

namespace {

NameMap<Constructor> classes;
NameMap<Program> programs;
NameMap<Value> variables;

} // namespace

void register_class(std::string_view class_name, Constructor constructor)
{
    classes.insert_or_assign(std::string(class_name), constructor);
}

std::vector<std::string> registered_classes()
{
    std::vector<std::string> names;
    for (const auto& entry : classes)
        names.push_back(entry.first);
    std::ranges::sort(names);
    return names;
}

std::shared_ptr<Object> create_object(std::string_view class_name, const Args& args)
{
    auto object = construct_object(class_name);
    return object ? bring_to_life(std::move(object), args) : nullptr;
}

std::unique_ptr<Object> construct_object(std::string_view class_name)
{
    if (const Constructor* construct = find_named(classes, class_name))
        return (*construct)();
    raise_error(ErrorCode::class_not_found, class_name);
    return nullptr;
}

void register_untyped_program(std::string_view name, Program program)
{
    programs.insert_or_assign(std::string(name), std::move(program));
}

bool has_program(std::string_view name)
{
    return programs.contains(name);
}

Value run_program(std::string_view name, const Args& args)
{
    const Program* program = find_named(programs, name);
    std::optional<Value> result;
    if (program) {
        const Running running(name);
        result = (*program)(args);
    }
    if (!result)
        raise_error(program ? ErrorCode::bad_argument : ErrorCode::file_not_found, name);
    return std::move(result).value_or(false);
}

Value* find_variable(std::string_view name)
{
    return find_named(variables, name);
}

Value& variable(std::string_view name)
{
    return variables[std::string(name)];
}

void release_variables()
{
    // Out of the map first: what they hold may look for a variable as it goes.
    const auto released = std::exchange(variables, {});
}

std::string start_folder()
{
    const Value* cwd = find_variable("cwd");
    return cwd ? cwd->text() : std::string();
}

} // namespace host
