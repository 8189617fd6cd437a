#include "tests/fuzz/statement_target.h"

#include "host/core/registry.h"
#include "tests/console/console.h"

#include <fmt/core.h>

#include <limits>
#include <ostream>

namespace fuzz {

namespace {

constexpr std::string_view odd_values[] = {
    "null",
    "nan",
    "infinity",
    "long",
    "date('12/31/2008')",
    "date('12/31/9999')",
    "date('')",
    "array()",
    "dim(1)",
    "dim(3, 2)",
    "dim(2, 10)",
    "array(1, 'a', null)",
    "array(10, 13)",
    "array('a=1', 'b')",
    "text('a\\r\\nb\\u0000c')",
};

void declare_variables()
{
    host::variable("a") = 1;
    host::variable("b") = "text";
    host::variable("c") = host::Array(3);
    host::variable("d") = host::Array(2, 2);
    host::variable("e") = host::create_object("qvbaseclass");
    host::variable("f") = false;
    host::variable("nan") = std::numeric_limits<double>::quiet_NaN();
    host::variable("infinity") = std::numeric_limits<double>::infinity();
    host::variable("long") = std::string(5000, '1');
}

} // namespace

void StatementTarget::run(std::string_view input)
{
    std::ostream nowhere(nullptr);
    console::Console console(nowhere);
    declare_variables();
    for (const auto statement : host::split(input, '\n')) {
        if (!is_forbidden(statement))
            console.run(statement);
    }
    show_changes();
}

std::string StatementTarget::variable(Dice& dice)
{
    return {static_cast<char>('a' + dice.below(6))};
}

std::string StatementTarget::argument(char kind, Dice& dice) const
{
    switch (kind) {
    case 'N': return dice.one_in(20) ? "nan" : dice.one_in(20) ? variable(dice) : dice.number();
    case 'C': return dice.one_in(40) ? "long" : fmt::format("'{}'", dice.text());
    case 'L': return dice.one_in(2) ? "true" : "false";
    case 'O': return variable(dice);
    case 'R': return '&' + variable(dice);
    default: return dice.one_in(7) ? std::string(dice.pick(odd_values)) : argument("NNNCCCLOOR"[dice.below(10)], dice);
    }
}

std::string StatementTarget::arguments(std::string_view kinds, Dice& dice) const
{
    std::string list;
    for (const char kind : kinds)
        list += (list.empty() ? "" : ", ") + argument(dice.one_in(10) ? '?' : kind, dice);
    return list;
}

std::string StatementTarget::vary_a_line(std::string_view input, Dice& dice) const
{
    const auto lines = host::split(input, '\n');
    std::string_view rest = dice.pick(lines);
    std::string varied;
    while (!rest.empty()) {
        const bool is_text = rest[0] == '\'';
        const bool is_number = host::contains("-0123456789", rest.substr(0, 1));
        const auto token = rest.substr(0, is_text ? rest.find('\'', 1) + 1 : rest.find_first_of("(), "));
        if (token.empty())
            varied += rest[0];
        else if ((is_text || is_number) && dice.one_in(2))
            varied += argument(is_text ? 'C' : 'N', dice);
        else
            varied += token;
        rest.remove_prefix(std::max<size_t>(token.size(), 1));
    }
    return varied + '\n';
}

} // namespace fuzz
