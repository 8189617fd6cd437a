// Host errors. They are reported, never thrown: the failed step yields an empty value and its caller goes on.
#pragma once

#include <functional>
#include <memory>
#include <source_location>
#include <string>
#include <string_view>

namespace host {

class Object;

/// The errors that this host raises.
enum class ErrorCode {
    file_not_found = 1,
    file_in_use = 3,
    end_of_file = 4,
    too_many_files = 6,
    syntax = 10,
    bad_argument = 11,
    variable_not_found = 12,
    not_a_table = 15,
    bad_subscript = 31,
    bad_memo_file = 41,
    out_of_memory = 43,
    no_table_open = 52,
    disk_full = 56,
    table_read_only = 111,
    no_memory_handle = 182,
    not_an_array = 232,
    internal = 1000,
    input_output = 1002,
    form_not_found = 1001,
    nested_too_deeply = 1308,
    bad_property_value = 1560,
    bad_library = 1691,
    access_denied = 1705,
    library_not_found = 1726,
    wrong_property_kind = 1732,
    class_not_found = 1733,
    property_not_found = 1734,
    read_only_property = 1743,
    not_an_object = 1924,
    unknown_member = 1925,
    not_in_collection = 2061,
    duplicate_key = 2062,
    damaged_table = 2091,
};

struct HostError {
    int number = 0;
    std::string message;
    /// The command text that was running, if any.
    std::string statement;
    std::string method;
    int line = 0;
};

/// Reports an error to the innermost running object if that handles errors, else to the installed handler, else in
/// the host's own dialog. The subject is the file, variable or member that the message is about.
void raise_error(ErrorCode code, std::string_view subject = {},
                 std::source_location where = std::source_location::current());

using ErrorHandler = std::function<void(const HostError&)>;

/// Installs the handler for errors that no object takes; an empty one removes it. Answers the handler it replaces.
ErrorHandler set_error_handler(ErrorHandler handler);

/// Runs the work and turns any exception into a host error, for places that no exception may leave.
void run_guarded(const std::function<void()>& work);

/// Marks a method as running for as long as it lives: the object stays alive, with all that holds it, and host
/// errors are its errors. Calls by name and events make one. A method that C++ calls directly begins with
/// `const host::Running running(*this);` if it can raise an error or run events.
///
/// An error is reported in the name of the innermost published method, event or program that runs, which is the
/// name that users know; only where none runs does it bear the name of the C++ function.
class Running {
public:
    explicit Running(Object& object, std::source_location where = std::source_location::current());
    /// A published method or an event, by its published name.
    Running(Object& object, std::string_view method);
    /// A program run by name: its errors stay those of the object that runs it, if any, but bear its name.
    explicit Running(std::string_view program);
    /// Code of no object, such as the event loop: its errors do not reach the methods that wait for it.
    explicit Running(std::nullptr_t);
    ~Running();

    Running(const Running&) = delete;
    Running& operator=(const Running&) = delete;

private:
    friend void raise_error(ErrorCode, std::string_view, std::source_location);

    std::shared_ptr<Object> object_;
    std::string_view method_;
    int line_ = 0;
    bool is_published_ = false;
    const Running* outer_;
};

} // namespace host
