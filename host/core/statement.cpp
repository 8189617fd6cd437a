#include "host/core/statement.h"

#include "host/core/extensions.h"
#include "host/core/frontend.h"
#include "host/core/registry.h"
#include "host/core/syntax.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

namespace host {

namespace {

using syntax::Expression;
using syntax::Failure;
using syntax::Statement;
using syntax::Step;
using Path = std::span<const Step>;

/// How many statements may wait for one another, so that a command that runs itself comes to an end.
constexpr int deepest_nesting = 64;
/// Once that has been passed, no statement runs until all but this many have ended. Otherwise a command that runs
/// itself twice would go down again at every step of the way back.
constexpr int nesting_after_runaway = 4;
/// How far arrays may lie within arrays. Copying, comparing and releasing them all take stack for each level.
constexpr int deepest_array = 64;

bool is_deeper_than(int levels, const Value& value)
{
    const Array* array = value.array();
    const auto is_too_deep = [=](const Value& element) { return is_deeper_than(levels - 1, element); };
    return array && (levels == 0 || std::ranges::any_of(*array, is_too_deep));
}

/// Holds the text of a statement while it runs, since it may overwrite the property that it came from.
class RunningStatement {
public:
    explicit RunningStatement(std::string_view statement)
        : text(statement), depth(innermost ? innermost->depth + 1 : 1), outer_(std::exchange(innermost, this))
    {
    }
    ~RunningStatement() { innermost = outer_; }

    static inline const RunningStatement* innermost = nullptr;
    const std::string text;
    const int depth;

private:
    const RunningStatement* outer_;
};

class Interpreter {
public:
    explicit Interpreter(Object* self) : self_(self) {}

    Value run(const Statement& statement)
    {
        const auto& operands = statement.operands;
        switch (statement.kind) {
        case Statement::Kind::expression: return evaluate(operands[0]);
        case Statement::Kind::assignment: assign(operands[0].path, evaluate(operands[1])); break;
        case Statement::Kind::set_message: set_status_text(operands.empty() ? "" : text_of(operands[0])); break;
        case Statement::Kind::do_events: do_events(); break;
        case Statement::Kind::keyboard: queue_keys(text_of(operands[0])); break;
        case Statement::Kind::mouse_at: break; // The pointer is the user's: no statement moves it.
        }
        return true;
    }

private:
    Value evaluate(const Expression& expression)
    {
        Value value = expression.path.empty() ? expression.literal : read(expression.path);
        if (is_deeper_than(deepest_array, value))
            throw Failure{ErrorCode::nested_too_deeply};
        return value;
    }

    std::string text_of(const Expression& expression)
    {
        const Value value = evaluate(expression);
        if (!value.is_text())
            throw Failure{ErrorCode::bad_argument};
        return value.text();
    }

    Value read(Path path)
    {
        Value value = path[0].kind == Step::Kind::call ? call_by_name(path[0]) : named_value(path[0].name);
        for (size_t index = 1; index < path.size(); ++index)
            value = read_step(value, path[index - 1].name, path[index]);
        return value;
    }

    Value read_step(Value& owner, std::string_view owner_name, const Step& step)
    {
        if (step.kind == Step::Kind::subscript)
            return std::move(element(owner, owner_name, step));

        Object& object = object_in(owner, owner_name);
        if (step.kind == Step::Kind::call)
            return object.call(step.name, arguments(step));
        if (object.has_property(step.name) || object.member(step.name))
            return object.get(step.name);
        if (object.has_method(step.name))
            return object.call(step.name);
        throw Failure{ErrorCode::property_not_found, std::string(step.name)};
    }

    void assign(Path path, Value value)
    {
        const Step& last = path.back();
        if (last.kind == Step::Kind::call || (path.size() == 1 && is_context_name(last.name)))
            throw Failure{ErrorCode::syntax};
        if (path.size() == 1) {
            std::swap(variable(last.name), value);
            return;
        }

        const Path before = path.first(path.size() - 1);
        Value owner = read(before);
        if (last.kind == Step::Kind::name)
            return object_in(owner, before.back().name).set(last.name, value);
        // An array is a value: the changed copy goes back to where it came from.
        element(owner, before.back().name, last) = std::move(value);
        assign(before, std::move(owner));
    }

    Value call_by_name(const Step& call)
    {
        const auto function = has_program(call.name) ? std::nullopt : find_function(call.name);
        if (!function && !has_program(call.name))
            throw Failure{ErrorCode::file_not_found, std::string(call.name)};
        return function ? (*function)(arguments(call)) : run_program(call.name, arguments(call));
    }

    Args arguments(const Step& call)
    {
        Args args;
        for (const Expression& operand : call.operands) {
            if (operand.by_reference)
                args.add(ByReference{declared_variable(operand.path[0].name)});
            else
                args.add(evaluate(operand));
        }
        return args;
    }

    Value& element(Value& owner, std::string_view owner_name, const Step& subscripts)
    {
        Array* array = owner.array();
        if (!array)
            throw Failure{ErrorCode::not_an_array, std::string(owner_name)};
        const auto subscript = [&](size_t index) {
            return static_cast<size_t>(evaluate(subscripts.operands[index]).integer());
        };
        Value* found = nullptr;
        if (subscripts.operands.size() == 1)
            found = array->find(subscript(0));
        else if (subscripts.operands.size() == 2)
            found = array->find(subscript(0), subscript(1));
        if (!found)
            throw Failure{ErrorCode::bad_subscript};
        return *found;
    }

    Value named_value(std::string_view name)
    {
        if (!is_context_name(name))
            return declared_variable(name);
        Object* object = self_ && same_name(name, "form") ? self_->holding_form() : self_;
        if (!object)
            throw Failure{ErrorCode::not_an_object, std::string(name)};
        return *object;
    }

    /// Where a statement runs in an object, these two are no variables.
    bool is_context_name(std::string_view name) const
    {
        return self_ && (same_name(name, "this") || same_name(name, "form"));
    }

    static Value& declared_variable(std::string_view name)
    {
        if (Value* found = find_variable(name))
            return *found;
        throw Failure{ErrorCode::variable_not_found, std::string(name)};
    }

    static Object& object_in(const Value& value, std::string_view name)
    {
        if (!value.is_object())
            throw Failure{ErrorCode::not_an_object, std::string(name)};
        return *value.object();
    }

    Object* self_;
};

/// The names in the tree point into the text.
struct ParsedStatement {
    explicit ParsedStatement(std::string source) : text(std::move(source)) {}

    const std::string text;
    const Statement tree = syntax::parse(text);
};

/// Remembers the last few, since a long job runs the same two statements at every step.
std::shared_ptr<const ParsedStatement> parsed(const std::string& text)
{
    static std::array<std::shared_ptr<const ParsedStatement>, 4> recent;
    static size_t oldest = 0;
    for (const auto& known : recent) {
        if (known && known->text == text)
            return known;
    }
    return recent[oldest++ % recent.size()] = std::make_shared<ParsedStatement>(text);
}

Value run(const RunningStatement& running, Object* self)
{
    static bool has_run_away = false;
    if (has_run_away && running.depth > nesting_after_runaway)
        return {};
    has_run_away = running.depth > deepest_nesting;
    if (has_run_away)
        throw Failure{ErrorCode::nested_too_deeply};
    return Interpreter(self).run(parsed(running.text)->tree);
}

} // namespace

Value execute(std::string_view statement, Object* self)
{
    const RunningStatement running(statement);
    try {
        return run(running, self);
    } catch (const Failure& failure) {
        raise_error(failure.code, failure.subject);
        return {};
    }
}

int execute_quietly(std::string_view statement)
{
    try {
        run(RunningStatement(statement), nullptr);
        return 0;
    } catch (const Failure& failure) {
        return static_cast<int>(failure.code);
    }
}

std::string_view running_statement()
{
    return RunningStatement::innermost ? std::string_view(RunningStatement::innermost->text) : std::string_view();
}

} // namespace host
