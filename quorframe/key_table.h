// The keys of property strings. A string such as LABEL1.FONTSIZE=12 names a property of a control or of one of its
// members, and gives it a value as text.
#pragma once

#include "host/core/text.h"

namespace quorframe {

/// How a key makes the property's value of its text.
enum class ValueForm {
    number,
    /// True when the text holds a T.
    logical,
    /// True for a number other than 0.
    numeric_switch,
    /// A colour number, or "red,green,blue" with red read from the first digit.
    colour,
    /// The same with red read from the start.
    plain_colour,
    /// Without its enclosing quotes.
    text,
    /// Like a text, but only when such a file exists.
    picture,
    /// "name" or "name,text" adds a property.
    add_property,
    nothing,
};

struct Key {
    /// Empty for the control itself.
    std::string_view member;
    std::string_view property;
    ValueForm form;
};

class KeyTable {
public:
    /// A key for each property, named after it, behind the member's name and a point.
    KeyTable& add(std::string_view member, ValueForm form, std::initializer_list<std::string_view> properties);
    /// A key that is not named after its property.
    KeyTable& add(std::string_view name, Key key);

    /// Case and trailing blanks are ignored. Null when there is no such key.
    const Key* find(std::string_view name) const;
    const host::NameMap<Key>& all() const { return keys_; }

private:
    host::NameMap<Key> keys_;
};

/// What every control knows. The other tables hold these too.
const KeyTable& root_keys();
const KeyTable& edit_box_keys();
const KeyTable& command_button_keys();
const KeyTable& label_keys();

} // namespace quorframe
