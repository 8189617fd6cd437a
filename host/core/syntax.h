// The statement language of command texts:
//
//     statement  = path "=" expression | expression | command
//     expression = number | "text" | 'text' | true | false | null | path
//     path       = name { "." name | "(" arguments ")" | "[" subscripts "]" }
//     argument   = expression | "&" name
//     command    = set message to [text] | doevents | keyboard text | mouse at x, y [window (text)]
//
// Names ignore case, and texts have no escapes.
#pragma once

#include "host/core/errors.h"
#include "host/core/value.h"

namespace host {

/// A letter or an underscore, then any more of them or digits.
bool is_name(std::string_view text);

namespace syntax {

struct Step;

/// A path, or without one a literal.
struct Expression {
    Value literal;
    std::vector<Step> path;
    bool by_reference = false;
};

struct Step {
    enum class Kind { name, call, subscript };
    Kind kind = Kind::name;
    /// A part of the statement's text.
    std::string_view name;
    /// The arguments of a call, or the subscripts.
    std::vector<Expression> operands;
};

struct Statement {
    enum class Kind { expression, assignment, set_message, do_events, keyboard, mouse_at };
    Kind kind = Kind::expression;
    /// Of an assignment: the target, then the value.
    std::vector<Expression> operands;
};

/// Ends the reading or the running of a statement. It never leaves execute().
struct Failure {
    ErrorCode code;
    std::string subject;
};

/// Throws Failure.
Statement parse(std::string_view text);

} // namespace syntax

} // namespace host
