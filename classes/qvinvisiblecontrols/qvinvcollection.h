#pragma once

#include "classes/qvbaseclasses/control_bases.h"
#include "host/core/collection.h"

namespace classes {

/// A host collection whose failures are codes in lasterrorcode, and not host errors.
class qvinvcollection : public qvinviscontrolsbase {
    PUBLISHED_CLASS
public:
    enum Code { success, refused, bad_key, read_only };

    qvinvcollection() { qvclass = "qvinvisiblecontrols.qvcollection"; }

    host::Collection& Collection1 = Object::add<host::Collection>("Collection1");

    size_t count() const { return Collection1.count(); }
    /// Whether the first item has a key.
    bool isindexed() const;
    int keysort() const { return Collection1.keysort(); }
    void keysort_assign(double order);

    using Optional = std::optional<host::Value>;
    void add(const host::Value& item, const Optional& key = {}, const Optional& before = {},
             const Optional& after = {});
    /// By position or key; null when there is no such item.
    host::Value item(const host::Value& index);
    host::Value getkey(const host::Value& index);
    /// The index -1 removes every item.
    void remove(const host::Value& index);
};

} // namespace classes
