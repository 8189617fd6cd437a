#include "host/core/errors.h"

#include "host/core/error_explanations.h"
#include "host/core/frontend.h"
#include "host/core/object.h"
#include "host/core/statement.h"

#include <utility>

namespace host {

namespace {

const Running* innermost = nullptr;
ErrorHandler installed_handler;
bool installed_handler_is_running = false;

/// "void a::b::name(int)" gives "name"; a bare name stays as it is.
std::string bare_name(std::string_view signature)
{
    constexpr std::string_view unnamed_namespace = "(anonymous namespace)";
    if (const size_t found = signature.find(unnamed_namespace); found < signature.find('(') + 1)
        signature.remove_prefix(found + unnamed_namespace.size());
    signature = signature.substr(0, signature.find('('));
    return std::string(signature.substr(signature.find_last_of(": *&") + 1));
}

void report_to_application(const HostError& error)
{
    if (!installed_handler || installed_handler_is_running)
        return message_box(error.message, "Program Error", Icon::stop);

    const ErrorHandler handler = installed_handler; // it may replace itself
    installed_handler_is_running = true;
    handler(error);
    installed_handler_is_running = false;
}

} // namespace

void raise_error(ErrorCode code, std::string_view subject, std::source_location where)
{
    if (has_quit())
        return;

    HostError error{.number = static_cast<int>(code),
                    .message = error_message(code, subject),
                    .statement = std::string(running_statement()),
                    .method = bare_name(where.function_name()),
                    .line = static_cast<int>(where.line())};
    Object* object = innermost ? innermost->object_.get() : nullptr;
    if (object && !same_name(bare_name(innermost->method_), error.method)) {
        error.method = bare_name(innermost->method_);
        // A method that was called by name has no line of its own.
        if (innermost->line_ != 0)
            error.line = innermost->line_;
    }
    // The name that users know, looking no further out than code of no object.
    for (const Running* running = innermost; running && (running->object_ || running->is_published_);
         running = running->outer_) {
        if (running->is_published_) {
            error.method = running->method_;
            break;
        }
    }

    const Running outside(nullptr);
    if (object && object->handles_errors())
        object->Error(error.number, error.method, error.line);
    else
        report_to_application(error);
}

ErrorHandler set_error_handler(ErrorHandler handler)
{
    return std::exchange(installed_handler, std::move(handler));
}

void run_guarded(const std::function<void()>& work)
{
    try {
        work();
    } catch (const std::bad_alloc&) {
        raise_error(ErrorCode::out_of_memory);
    } catch (const std::exception& exception) {
        raise_error(ErrorCode::internal, exception.what());
    }
}

Running::Running(Object& object, std::source_location where)
    : object_(object.share()),
      method_(where.function_name()),
      line_(static_cast<int>(where.line())),
      outer_(std::exchange(innermost, this))
{
}

Running::Running(Object& object, std::string_view method)
    : object_(object.share()), method_(method), is_published_(true), outer_(std::exchange(innermost, this))
{
}

Running::Running(std::string_view program)
    : object_(innermost ? innermost->object_ : nullptr),
      method_(program),
      is_published_(true),
      outer_(std::exchange(innermost, this))
{
}

Running::Running(std::nullptr_t) : outer_(std::exchange(innermost, this)) {}

Running::~Running()
{
    innermost = outer_;
}

} // namespace host
