#include "host/core/syntax.h"

#include "host/core/text.h"

#include <algorithm>
#include <charconv>

namespace host {

namespace {

bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

bool is_name_character(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_' || is_digit(c);
}

} // namespace

bool is_name(std::string_view text)
{
    return !text.empty() && !is_digit(text.front()) && std::ranges::all_of(text, is_name_character);
}

namespace syntax {

namespace {

constexpr int deepest_nesting = 32;
constexpr size_t longest_path = 64;

class Parser {
public:
    explicit Parser(std::string_view text) : rest_(text) {}

    Statement whole_statement()
    {
        Statement result = statement();
        if (!at_end())
            fail();
        return result;
    }

private:
    using Kind = Statement::Kind;

    Statement statement()
    {
        if (take_words({"set", "message", "to"}))
            return at_end() ? Statement{Kind::set_message} : Statement{Kind::set_message, {expression()}};
        if (take_words({"mouse", "at"}))
            return mouse_at();

        Expression first = expression();
        if (is_word(first, "doevents") && at_end())
            return {Kind::do_events};
        if (is_word(first, "keyboard") && !at_end() && peek() != '=')
            return {Kind::keyboard, {expression()}};
        if (!take('='))
            return {Kind::expression, {std::move(first)}};
        if (first.path.empty() || first.path.back().kind == Step::Kind::call)
            fail();
        return {Kind::assignment, {std::move(first), expression()}};
    }

    Statement mouse_at()
    {
        Statement result{Kind::mouse_at, {expression()}};
        expect(',');
        result.operands.push_back(expression());
        if (take_words({"window"})) {
            expect('(');
            result.operands.push_back(expression());
            expect(')');
        }
        return result;
    }

    Expression expression()
    {
        const char next = peek();
        if (next == '"' || next == '\'')
            return {text(next)};
        if (is_digit(next) || next == '-' || next == '+' || next == '.')
            return {number()};
        if (take_words({"true"}))
            return {true};
        if (take_words({"false"}))
            return {false};
        if (take_words({"null"}))
            return {null};
        return {.path = path()};
    }

    std::vector<Step> path()
    {
        std::vector<Step> steps{named_step()};
        while (steps.size() < longest_path) {
            if (take('.'))
                steps.push_back(named_step());
            else if (take('['))
                steps.push_back({.kind = Step::Kind::subscript, .operands = list_up_to(']')});
            else
                return steps;
        }
        throw Failure{ErrorCode::nested_too_deeply};
    }

    Step named_step()
    {
        const auto step_name = name();
        return take('(') ? Step{Step::Kind::call, step_name, list_up_to(')')} : Step{Step::Kind::name, step_name};
    }

    std::vector<Expression> list_up_to(char closing)
    {
        if (++depth_ > deepest_nesting)
            throw Failure{ErrorCode::nested_too_deeply};
        std::vector<Expression> items;
        while (!take(closing)) {
            if (!items.empty())
                expect(',');
            const bool by_reference = closing == ')' && take('&');
            items.push_back(by_reference ? Expression{{}, {{Step::Kind::name, name()}}, true} : expression());
        }
        --depth_;
        return items;
    }

    std::string_view text(char quote)
    {
        const size_t end = rest_.find(quote, 1);
        if (end == std::string_view::npos)
            fail();
        return take_characters(end + 1).substr(1, end - 1);
    }

    double number()
    {
        const double sign = take('-') ? -1 : 1;
        if (sign > 0)
            take('+');
        if (!is_digit(peek()) && peek() != '.')
            fail();
        double magnitude = 0;
        const auto result = std::from_chars(rest_.begin(), rest_.end(), magnitude);
        if (result.ec != std::errc())
            fail();
        take_characters(static_cast<size_t>(result.ptr - rest_.begin()));
        return sign * magnitude;
    }

    std::string_view name()
    {
        const auto found = word();
        if (!is_name(found))
            fail();
        return found;
    }

    std::string_view word()
    {
        skip_blanks();
        return take_characters(static_cast<size_t>(std::ranges::find_if_not(rest_, is_name_character) - rest_.begin()));
    }

    /// All of them, or none.
    bool take_words(std::initializer_list<std::string_view> words)
    {
        const auto start = rest_;
        if (std::ranges::all_of(words, [this](std::string_view wanted) { return same_name(word(), wanted); }))
            return true;
        rest_ = start;
        return false;
    }

    static bool is_word(const Expression& expression, std::string_view wanted)
    {
        const auto& path = expression.path;
        return path.size() == 1 && path[0].kind == Step::Kind::name && same_name(path[0].name, wanted);
    }

    bool take(char wanted)
    {
        if (peek() != wanted)
            return false;
        rest_.remove_prefix(1);
        return true;
    }

    void expect(char wanted)
    {
        if (!take(wanted))
            fail();
    }

    std::string_view take_characters(size_t count)
    {
        const auto taken = rest_.substr(0, count);
        rest_.remove_prefix(count);
        return taken;
    }

    char peek() { return at_end() ? '\0' : rest_.front(); }

    bool at_end()
    {
        skip_blanks();
        return rest_.empty();
    }

    void skip_blanks()
    {
        while (!rest_.empty() && (rest_[0] == ' ' || rest_[0] == '\t' || rest_[0] == '\r' || rest_[0] == '\n'))
            rest_.remove_prefix(1);
    }

    [[noreturn]] static void fail() { throw Failure{ErrorCode::syntax}; }

    std::string_view rest_;
    int depth_ = 0;
};

} // namespace

Statement parse(std::string_view text)
{
    return Parser(text).whole_statement();
}

} // namespace syntax

} // namespace host
