#include "host/core/collection.h"

#include "host/core/class_info.h"

#include <algorithm>

namespace host {

namespace {

Value refuse(ErrorCode code)
{
    raise_error(code);
    return {};
}

Value add_by_name(Collection& self, const Value& item, const std::optional<std::string>& key,
                  const std::optional<Value>& before, const std::optional<Value>& after)
{
    if (self.add(item, key.value_or(""), before.value_or(false), after.value_or(false)))
        return true;
    return refuse(key && self.item(*key) ? ErrorCode::duplicate_key : ErrorCode::not_in_collection);
}

} // namespace

const ClassInfo& Collection::info()
{
    static const auto info = describe<Collection, Object>("collection")
                                 .read_only("count", &Collection::count)
                                 .property("keysort", &Collection::keysort,
                                           [](Collection& self, double order) {
                                               if (!self.set_keysort(order))
                                                   raise_error(ErrorCode::bad_property_value, "keysort");
                                           })
                                 .method("add", add_by_name)
                                 .method("item",
                                         [](Collection& self, const Value& index) {
                                             const Value* item = self.item(index);
                                             return item ? *item : refuse(ErrorCode::not_in_collection);
                                         })
                                 .method("getkey",
                                         [](Collection& self, const Value& index) {
                                             const auto key = self.getkey(index);
                                             return key ? *key : refuse(ErrorCode::not_in_collection);
                                         })
                                 .method("remove", [](Collection& self, const Value& index) {
                                     return self.remove(index) ? Value(true) : refuse(ErrorCode::not_in_collection);
                                 });
    return info;
}

bool Collection::add(Value item, std::string_view key, const Value& before, const Value& after)
{
    const bool goes_before = before != false;
    const bool goes_after = after != false;
    const auto neighbour = goes_before || goes_after ? find(goes_before ? before : after) : count();
    if (!neighbour || (goes_before && goes_after) || find(key))
        return false;
    const auto place = static_cast<ptrdiff_t>(*neighbour) + (goes_after ? 1 : 0);
    entries_.insert(entries_.begin() + place, {std::move(item), std::string(key)});
    return true;
}

const Value* Collection::item(const Value& index) const
{
    const auto place = find(index);
    return place ? &entries_[*place].item : nullptr;
}

std::optional<Value> Collection::getkey(const Value& index) const
{
    const auto place = find(index);
    if (index.is_text())
        return place ? *place + 1 : 0;
    if (!place)
        return std::nullopt;
    return entries_[*place].key;
}

bool Collection::remove(const Value& index)
{
    const auto place = find(index);
    if (index == -1)
        entries_.clear();
    else if (place)
        entries_.erase(entries_.begin() + static_cast<ptrdiff_t>(*place));
    return place || index == -1;
}

bool Collection::set_keysort(double order)
{
    const bool is_known = order >= 0 && order <= 3;
    if (is_known)
        keysort_ = whole(order);
    return is_known;
}

std::optional<size_t> Collection::find(const Value& index) const
{
    auto place = static_cast<size_t>(index.integer()) - 1;
    if (!index.text().empty())
        place = static_cast<size_t>(std::ranges::find(entries_, index.text(), &Entry::key) - entries_.begin());
    return place < count() ? std::optional(place) : std::nullopt;
}

} // namespace host
