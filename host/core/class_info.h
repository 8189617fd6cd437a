// The table that publishes a class's properties and methods by name. Beside each published class stands:
//
//     const host::ClassInfo& counter::info()
//     {
//         static const auto info = host::describe<counter, codebase>("counter")
//             .property("step", &counter::step)                          // a field
//             .property("limit", &counter::limit, &counter::limit_assign) // read and written through hooks
//             .read_only("count", &counter::count)
//             .stored({"myname", "myquery"}, "")                          // kept for callers; no C++ code reads them
//             .method("reset", &counter::reset)
//             .method("add", &counter::add, refusal);                     // has its own answer to wrong arguments
//         return info;
//     }
//
// Wherever a member function stands, a lambda that takes the object first may stand too. binding.h lists the types
// that parameters may have. Every property's hooks can also be called as <name>_access and <name>_assign.
#pragma once

#include "host/core/binding.h"
#include "host/core/errors.h"

namespace host {

class ClassInfo {
public:
    struct Property {
        std::function<Value(Object&)> get;
        /// False for a value of the wrong kind. Empty for a read-only property.
        std::function<bool(Object&, const Value&)> set;
    };
    /// Nothing for arguments that the method has no answer to.
    using Method = std::function<std::optional<Value>(Object&, const Args&)>;

    ClassInfo(std::string name, const ClassInfo* base);
    ClassInfo(const ClassInfo&);
    ~ClassInfo();

    const std::string& name() const { return name_; }
    const ClassInfo* base() const { return base_; }

    /// Inherited ones included; null when there is none.
    const Property* find_property(std::string_view name) const;
    const Method* find_method(std::string_view name) const;

    /// The class's own, without the inherited ones.
    const NameMap<Property>& properties() const { return properties_; }
    const NameMap<Method>& methods() const { return methods_; }

protected:
    void add_property(std::string_view name, Property property);
    void add_stored_property(std::string_view name, const Value& initial);
    void add_method(std::string_view name, Method method);

private:
    std::string name_;
    const ClassInfo* base_;
    NameMap<Property> properties_;
    NameMap<Method> methods_;
};

/// The refusal of a method that simply answers this value to wrong arguments.
struct Answer {
    Value value;
    Value operator()(Object&, Mismatch) const { return value; }
};

/// A field that tells its owner of writes, such as ui::Property.
template<class T>
concept WatchedField = requires
{
    typename T::WatchedType;
};

template<class T>
class ClassTable : public ClassInfo {
public:
    using ClassInfo::ClassInfo;

    template<class Field, class Owner>
    ClassTable& property(std::string_view name, Field Owner::*field)
    {
        if constexpr (WatchedField<Field>)
            return property(name, field, [field](T& self, const typename Field::WatchedType& to) { self.*field = to; });
        else
            return property(name, field, [field](T& self, const Field& to) { self.*field = to; });
    }

    /// The getter may be a field. Without a refusal, a value of the wrong kind is a host error.
    template<class Getter, class Setter, class Refusal = std::nullptr_t>
    ClassTable& property(std::string_view name, Getter getter, Setter setter, Refusal refusal = nullptr)
    {
        auto write = [bound = bind(setter, refusal)](Object& self, const Value& value) {
            return bound(self, {value}).has_value();
        };
        add_property(name, {reader(getter), std::move(write)});
        return *this;
    }

    template<class Getter>
    ClassTable& read_only(std::string_view name, Getter getter)
    {
        add_property(name, {reader(getter), nullptr});
        return *this;
    }

    /// Properties that take any value and have no field.
    ClassTable& stored(std::initializer_list<std::string_view> names, const Value& initial)
    {
        for (const auto name : names)
            add_stored_property(name, initial);
        return *this;
    }

    /// A refusal is called as `Value refusal(T&, Mismatch)` in place of the method when the arguments do not fit its
    /// parameters. Without one that is a host error of the caller.
    template<class Function, class Refusal = std::nullptr_t>
    ClassTable& method(std::string_view name, Function function, Refusal refusal = nullptr)
    {
        add_method(name, bind(function, refusal));
        return *this;
    }

private:
    template<class Getter>
    static auto reader(Getter getter)
    {
        return [getter](Object& self) -> Value {
            decltype(auto) result = std::invoke(getter, static_cast<T&>(self));
            if constexpr (WatchedField<std::remove_cvref_t<decltype(result)>>)
                return result.get();
            else
                return result;
        };
    }

    template<class Function, class Refusal>
    static auto bind(Function function, Refusal refusal)
    {
        return [function, refusal](Object& object, const Args& args) -> std::optional<Value> {
            using Signature = binding::MethodSignature<Function>;
            T& self = static_cast<T&>(object);
            const auto mismatch = Signature::check(args);
            if (!mismatch)
                return Signature::call(function, args, self);
            if constexpr (std::is_null_pointer_v<Refusal>)
                return static_cast<void>(refusal), std::nullopt;
            else
                return refusal(self, *mismatch);
        };
    }
};

template<class T, class Base>
ClassTable<T> describe(std::string name)
{
    static_assert(std::derived_from<T, Base>);
    return {std::move(name), &Base::info()};
}

} // namespace host
