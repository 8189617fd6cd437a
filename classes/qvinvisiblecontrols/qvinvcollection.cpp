#include "classes/qvinvisiblecontrols/qvinvcollection.h"

namespace classes {

using host::Value;

const host::ClassInfo& qvinvcollection::info()
{
    using Self = qvinvcollection;
    static const auto info =
        host::describe<qvinvcollection, qvinviscontrolsbase>("qvinvcollection")
            .property("count", &Self::count, [](Self&, const Value&) {})
            .property("isindexed", &Self::isindexed, [](Self& self, const Value&) { self.fail(read_only); })
            .property("keysort", &Self::keysort, &Self::keysort_assign, Refusal{refused, refused})
            // To add nothing is no error.
            .method(
                "add",
                [](Self& self, const Optional& item, const Optional& key, const Optional& before,
                   const Optional& after) {
                    self.lasterrorcode = success;
                    if (item)
                        self.add(*item, key, before, after);
                },
                Refusal{refused, refused})
            .method("item", &Self::item, Refusal{refused, refused, host::null})
            .method("getkey", &Self::getkey, Refusal{refused, refused, ""})
            .method("remove", &Self::remove, Refusal{refused, refused});
    return info;
}

bool qvinvcollection::isindexed() const
{
    return !Collection1.getkey(1).value_or("").text().empty();
}

void qvinvcollection::keysort_assign(double order)
{
    lasterrorcode = Collection1.set_keysort(order) ? success : refused;
}

void qvinvcollection::add(const Value& item, const Optional& key, const Optional& before, const Optional& after)
{
    if (key && host::is_blank(key->text()))
        return fail(bad_key);
    const bool added = Collection1.add(item, key.value_or("").text(), before.value_or(false), after.value_or(false));
    lasterrorcode = added ? success : refused;
}

Value qvinvcollection::item(const Value& index)
{
    lasterrorcode = success;
    const Value* found = Collection1.item(index);
    return found ? *found : fail(refused, host::null);
}

Value qvinvcollection::getkey(const Value& index)
{
    lasterrorcode = success;
    const auto key = Collection1.getkey(index);
    return key ? *key : fail(refused, "");
}

void qvinvcollection::remove(const Value& index)
{
    lasterrorcode = Collection1.remove(index) ? success : refused;
}

} // namespace classes
