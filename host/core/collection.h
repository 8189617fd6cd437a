#pragma once

#include "host/core/object.h"

#include <optional>

namespace host {

/// Items in order, counted from 1, each with or without a key. An index is a position, or a key with its case.
/// What these methods refuse by their result is a host error for a call by name.
class Collection : public Object {
    PUBLISHED_CLASS
public:
    size_t count() const { return entries_.size(); }

    /// Appends, or inserts before or after the item of an index; false stands for an index that is not given.
    /// Refuses a key that is in use, an index without an item, and two indexes at once.
    bool add(Value item, std::string_view key = {}, const Value& before = false, const Value& after = false);

    /// Null when there is no such item.
    const Value* item(const Value& index) const;
    /// The key at a position, empty for an item without one; the position of a key, 0 when no item has it.
    std::optional<Value> getkey(const Value& index) const;

    /// The index -1 removes every item.
    bool remove(const Value& index);

    /// From 0 to 3. Kept for callers: positions do not depend on it.
    int keysort() const { return keysort_; }
    bool set_keysort(double order);

private:
    struct Entry {
        Value item;
        std::string key;
    };

    /// Counted from 0.
    std::optional<size_t> find(const Value& index) const;

    std::vector<Entry> entries_;
    int keysort_ = 0;
};

} // namespace host
