#include "incdec/odometer.h"

#include "host/core/text.h"

#include <algorithm>

namespace quorframe {

std::optional<std::string> Odometer::step(std::string_view text, std::string_view rule, Direction direction)
{
    read_rule(rule);
    if (std::ranges::none_of(groups_, &Group::is_included))
        return std::nullopt;
    link_groups(direction);
    if (!std::ranges::all_of(text, [this](char character) { return group_of(character).has_value(); }))
        return std::nullopt;

    std::string result(host::without_trailing_blanks(text));
    bool carry = true;
    for (auto character = result.rbegin(); carry && character != result.rend(); ++character)
        carry = step_character(*character, character == result.rbegin(), direction);
    return result;
}

void Odometer::read_rule(std::string_view rule)
{
    for (Group& group : groups_) {
        group.is_included = rule.empty();
        group.is_frozen = false;
    }
    bool freezes = false;
    for (const char name : rule) {
        for (Group& group : groups_) {
            if (group.name == name)
                (freezes ? group.is_frozen : group.is_included) = true;
        }
        freezes = !freezes && name == '~';
    }
}

void Odometer::link_groups(Direction direction)
{
    const size_t stride = direction == Direction::up ? 1 : groups_.size() - 1;
    for (size_t index = 0; index < groups_.size(); ++index) {
        if (!groups_[index].is_included)
            continue;
        size_t next = index;
        do
            next = (next + stride) % groups_.size();
        while (!groups_[next].is_included);
        groups_[index].link = next;
    }
}

std::optional<size_t> Odometer::group_of(char character) const
{
    for (size_t index = 0; index < groups_.size(); ++index) {
        if (groups_[index].holds(character))
            return index;
    }
    return std::nullopt;
}

bool Odometer::step_character(char& character, bool is_last, Direction direction) const
{
    const size_t own = group_of(character).value();
    const Group& group = groups_[own];
    if (group.is_frozen)
        return true;
    if (const int code = character + sign_of(direction); group.holds(code)) {
        character = static_cast<char>(code);
        return false;
    }

    // A group outside the cycle begins again at its own other end.
    const size_t linked = group.is_included ? group.link.value() : own;
    const Group* next = &groups_[linked];
    if (is_last && next->holds(' '))
        next = &groups_[next->link.value()];
    const bool is_up = direction == Direction::up;
    character = is_up ? next->lowest : next->highest;

    const bool cycle_begins_again = is_up ? linked <= own : linked >= own;
    return group.is_included && cycle_begins_again;
}

host::Array Odometer::table() const
{
    constexpr size_t rows = 6;
    host::Array table(rows, groups_.size());
    for (size_t column = 1; const Group& group : groups_) {
        const host::Value link = group.link ? host::Value(*group.link + 1) : host::Value(false);
        const host::Value cells[rows] = {
            int{group.lowest}, int{group.highest}, group.is_included, 0, group.is_frozen, link};
        for (size_t row = 1; row <= rows; ++row)
            table.at(row, column) = cells[row - 1];
        ++column;
    }
    return table;
}

} // namespace quorframe
