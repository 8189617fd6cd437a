// Runs command texts; syntax.h gives their language.
#pragma once

#include "host/core/value.h"

namespace host {

/// The value of an expression; true for an assignment or a command. A failure is a host error and yields false.
/// In the statement `this` is the given object and `form` its form. Assigning to a new name declares a variable.
Value execute(std::string_view statement, Object* self = nullptr);

/// Answers 0, or the number of the error that ended the statement, without raising it.
int execute_quietly(std::string_view statement);

/// The innermost statement that is running; empty when none is.
std::string_view running_statement();

} // namespace host
