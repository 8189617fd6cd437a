#include "tests/console/console.h"

#include "host/core/errors.h"
#include "host/core/extensions.h"
#include "host/core/registry.h"
#include "host/core/statement.h"
#include "host/ui/form.h"
#include "tests/console/json.h"

#include <fmt/core.h>

#include <algorithm>
#include <ostream>

namespace console {

namespace {

using host::Args;
using host::Array;
using host::Value;

constexpr double most_elements = 1 << 20;

std::optional<Value> new_object(const Args& args)
{
    if (!args[1].is_text())
        return std::nullopt;
    Args creation_arguments;
    for (size_t position = 2; position <= args.count(); ++position)
        creation_arguments.add(args[position]);
    return host::create_object(args[1].text(), creation_arguments);
}

Array array(const Args& args)
{
    Array elements;
    for (size_t position = 1; position <= args.count(); ++position)
        elements.append(args[position]);
    return elements;
}

Value dim(int rows, std::optional<int> columns)
{
    if (rows >= 1 && columns.value_or(1) >= 1 && static_cast<double>(rows) * columns.value_or(1) <= most_elements)
        return Array(static_cast<size_t>(rows), static_cast<size_t>(columns.value_or(0)));
    host::raise_error(host::ErrorCode::bad_subscript);
    return {};
}

std::optional<Value> text(const Args& args)
{
    return args.count() == 1 && args[1].is_text() ? unescaped(args[1].text()) : std::nullopt;
}

Array functions()
{
    Array entries;
    for (const auto& function : host::loaded_functions())
        entries.append(fmt::format("{}:{}", function.name(), function.parameter_types()));
    return entries;
}

} // namespace

Console::Console(std::ostream& output) : output_(output), real_dialogs_(host::set_dialogs(this))
{
    register_functions();
}

Console::~Console()
{
    host::register_program("answer", [](const Value&) {});
    host::set_dialogs(real_dialogs_);
}

void Console::register_functions()
{
    host::register_untyped_program("new", new_object);
    host::register_program("open_form", ui::open_form);
    host::register_program("array", array);
    host::register_program("dim", dim);
    host::register_program("date", [](std::string_view date) { return host::Date::parse(date); });
    host::register_untyped_program("text", text);
    host::register_program("answer", [this](const Value& answer) { answers_.push_back(answer); });
    host::register_program("functions", functions);
    host::register_program("status_text", host::status_text);
}

void Console::run(std::string_view statement)
{
    int first_error = 0;
    auto outer_handler = host::set_error_handler([&](const host::HostError& error) {
        if (first_error == 0)
            first_error = error.number;
    });
    in_statement_ = true;
    std::string json;
    host::run_guarded([&] { json = to_json(host::execute(statement)); });
    in_statement_ = false;
    host::set_error_handler(std::move(outer_handler));
    print(first_error != 0 ? fmt::format(R"({{"error":{}}})", first_error) : json);
}

void Console::print(const std::string& json)
{
    output_ << json << std::endl;
}

std::optional<Value> Console::next_answer()
{
    if (answers_.empty())
        return std::nullopt;
    Value answer = std::move(answers_.front());
    answers_.pop_front();
    return answer;
}

/// A statement never waits for anybody; a developer who clicks on an open form gets the real dialogs.
host::Dialogs& Console::user()
{
    static host::Dialogs nobody;
    return in_statement_ || !real_dialogs_ ? nobody : *real_dialogs_;
}

void Console::message_box(std::string_view text, std::string_view, host::Icon)
{
    print(R"({"box":)" + to_json(text) + '}');
}

std::string Console::choose_file(const host::FileRequest& request)
{
    const auto answer = next_answer();
    return answer ? answer->text() : user().choose_file(request);
}

int Console::choose_colour(int preset)
{
    const auto answer = next_answer();
    if (!answer)
        return user().choose_colour(preset);
    return answer->is_number() ? answer->integer() : -1;
}

std::optional<size_t> Console::choose_from_menu(const Menu& menu)
{
    const auto answer = next_answer();
    if (!answer)
        return user().choose_from_menu(menu);
    const auto prompt = std::ranges::find(menu.prompts, answer->text());
    return prompt == menu.prompts.end() ? std::nullopt : std::optional<size_t>(prompt - menu.prompts.begin());
}

} // namespace console
