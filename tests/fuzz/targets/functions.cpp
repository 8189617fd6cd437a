// Calls of qv_nxl's functions, as statements. A result that is kept in a variable serves later calls as a handle or
// an address, and so do the live ones that every input starts with.
#include "host/core/extensions.h"
#include "tests/fuzz/statement_target.h"

#include <fmt/core.h>

namespace fuzz {

namespace {

constexpr std::string_view preparation[] = {
    "o = new('gdigraphics')",
    "i = new('gdiimage_bmp')",
    "i.create(8, 8)",
    "o.createfromimage(i.gdihandle)",
    "o.a_brush.create()",
    "o.a_pen.create(255, 1, 2)",
    "o.a_stringformat.create()",
    "t = new('gdifonts_font')",
    "t.create('Arial', 12, 0, 2)",
    "graphics = o.gdihandle",
    "image = i.gdihandle",
    "brush = o.a_brush.gdihandle",
    "pen = o.a_pen.gdihandle",
    "format = o.a_stringformat.gdihandle",
    "font = t.gdihandle",
    "block = STRUCT_allocate_memory(64)",
};

constexpr std::string_view handles[] = {"graphics", "image", "brush", "pen", "format", "font", "block"};

class Functions : public StatementTarget {
public:
    Functions()
    {
        for (const auto& function : host::loaded_functions())
            (function.parameter_types().empty() ? plain_ : with_parameters_).push_back(function);
    }

    std::string invent_lines(std::string_view input, Dice& dice) override
    {
        if (!input.empty() && dice.one_in(3))
            return vary_a_line(input, dice);
        const auto& function = dice.pick(dice.one_in(8) ? plain_ : with_parameters_);
        std::string kinds(function.parameter_types());
        if (dice.one_in(8))
            kinds.resize(dice.below(7), '?');
        const std::string call = fmt::format("{}({})\n", function.name(), arguments(kinds, dice));
        return dice.one_in(2) ? call : variable(dice) + " = " + call;
    }

private:
    void run(std::string_view input) override
    {
        std::string statements;
        for (const auto statement : preparation)
            statements += fmt::format("{}\n", statement);
        StatementTarget::run(statements += input);
    }

    std::string argument(char kind, Dice& dice) const override
    {
        if (kind == 'N' && dice.one_in(3))
            return std::string(dice.pick(handles));
        return StatementTarget::argument(kind != 'R' && dice.one_in(5) ? 'O' : kind, dice);
    }

    std::vector<host::Function> with_parameters_;
    /// Constants, nearly all.
    std::vector<host::Function> plain_;
};

} // namespace

std::unique_ptr<Target> make_target()
{
    return std::make_unique<Functions>();
}

} // namespace fuzz
