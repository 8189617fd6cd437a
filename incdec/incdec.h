#pragma once

#include "incdec/odometer.h"
#include "quorframe/qvbase.h"

namespace quorframe {

/// The invisible member of every data control: it turns values into text and back, and steps them by rule.
class incdec : public qvbase {
    PUBLISHED_CLASS
public:
    incdec() { visible = false; }

    /// Both take the data, then perhaps a rule and a type letter in either order. A logical toggles, a date moves a
    /// day, and number_step.h and odometer.h tell the rest. The answer has the type of the data, and is the data
    /// itself when anything is wrong.
    host::Value incit(const host::Args& args) { return step(args, Direction::up); }
    host::Value decit(const host::Args& args) { return step(args, Direction::down); }

    /// The value text; asterisks for a number with more than 16 characters before its point.
    static std::string dtostring(const host::Value& data);
    /// A date is read in the host's date order, unless it is spelt as dtostring() spells it.
    static host::Value stodata(std::string_view text, std::string_view type);

    /// Of a date, or of the year that a number or a text ends in. Without its century every fourth year is leap.
    static bool isleap(const host::Value& year);
    static bool isrule(std::string_view text);
    static bool istype(std::string_view text);

protected:
    void Init() override {}

private:
    struct Request {
        char type;
        std::string rule;
    };

    static std::optional<Request> read_request(const host::Args& args);
    host::Value step(const host::Args& args, Direction direction);
    std::optional<std::string> step_text(const std::string& text, const Request& request, Direction direction);

    Odometer odometer_;
};

} // namespace quorframe
