#pragma once

#include "host/core/value.h"
#include "incdec/direction.h"

#include <array>
#include <optional>

namespace quorframe {

/// Steps a text character by character, through a cycle of character groups. A rule names the groups: a blank, "!"
/// for punctuation, "9", "A" and "a". After "~" the name freezes its groups instead. No rule includes them all.
class Odometer {
public:
    /// Without its trailing blanks. Nothing when the rule includes no group, or a character belongs to none.
    std::optional<std::string> step(std::string_view text, std::string_view rule, Direction direction);

    /// The groups as the last step left them, a column each: lowest code, highest code, included, 0, frozen, link.
    host::Array table() const;

private:
    struct Group {
        char lowest;
        char highest;
        char name;
        bool is_included = false;
        bool is_frozen = false;
        /// The index of the next included group in the direction of the step.
        std::optional<size_t> link = std::nullopt;

        bool holds(int code) const { return code >= lowest && code <= highest; }
    };

    void read_rule(std::string_view rule);
    void link_groups(Direction direction);
    std::optional<size_t> group_of(char character) const;
    /// Answers whether the carry goes on to the character before.
    bool step_character(char& character, bool is_last, Direction direction) const;

    std::array<Group, 8> groups_{{
        {' ', ' ', ' '},
        {'!', '/', '!'},
        {'0', '9', '9'},
        {':', '@', '!'},
        {'A', 'Z', 'A'},
        {'[', '`', '!'},
        {'a', 'z', 'a'},
        {'{', '~', '!'},
    }};
};

} // namespace quorframe
