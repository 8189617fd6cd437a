// The base of everything that the host can reach by name.
#pragma once

#include "host/core/args.h"
#include "host/core/text.h"
#include "host/core/value.h"

#include <source_location>

/// Opens the declaration of a published class. Its source file defines info(); see class_info.h.
#define PUBLISHED_CLASS \
public: \
    static const host::ClassInfo& info(); \
    const host::ClassInfo& class_info() const override \
    { \
        return info(); \
    }

namespace host {

class ClassInfo;

/// An object is made by create(), or by the add() of the object that holds it. Its constructor adds its members and
/// sets their properties; after that the creation handlers run, the members' first.
///
/// A reference to a member keeps the whole tree alive. So an object that remembers another one of its own tree, or
/// one that may hold it, keeps a plain pointer or a weak_ptr to it, and not a Value.
class Object : public std::enable_shared_from_this<Object> {
public:
    static const ClassInfo& info();
    virtual const ClassInfo& class_info() const { return info(); }

    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    std::string name;

    Object* parent() const { return parent_; }
    std::shared_ptr<Object> share();

    /// Makes a member, which lives as long as this object: `Label& Label1 = add<Label>("Label1");`
    template<class T, class... Parameters>
    T& add(std::string member_name, Parameters&&... parameters) // NOLINT(performance-unnecessary-value-param)
    {
        return static_cast<T&>(
            adopt(std::move(member_name), std::make_unique<T>(std::forward<Parameters>(parameters)...)));
    }
    /// The same by class name; null and a host error when there is no such class.
    Object* add_by_class(std::string member_name, std::string_view class_name);

    const std::vector<std::unique_ptr<Object>>& members() const { return members_; }
    Object* member(std::string_view member_name) const;

    // By name, case ignored. What fails is a host error and yields false.
    bool has_property(std::string_view property) const;
    bool has_method(std::string_view method) const;
    /// A property, or a member.
    Value get(std::string_view property);
    void set(std::string_view property, const Value& value);
    Value call(std::string_view method, const Args& args = {});
    /// Gives this one object a property. One that it has already takes the value.
    void add_property(std::string_view property, const Value& value = false);

    /// Runs a command text, with this object as `this`. A blank text runs nothing.
    void run_command(std::string_view command, std::source_location where = std::source_location::current());

    /// The form that this object is on, itself included; null when there is none.
    virtual Object* holding_form() { return parent_ ? parent_->holding_form() : nullptr; }

    /// A class with an error handler overrides both.
    virtual bool handles_errors() const { return false; }
    virtual void Error(int /*number*/, const std::string& /*method*/, int /*line*/) {}

protected:
    /// Comes before the creation handler, with what was given to create_object() after the class name.
    virtual void take_creation_arguments(const Args&) {}
    /// The creation handler.
    virtual void Init() {}
    virtual void member_added(Object&) {}
    /// Puts a member where it would be had it been added last.
    void move_to_end(const Object& member);

private:
    friend class ClassInfo;
    friend std::shared_ptr<Object> bring_to_life(std::unique_ptr<Object>, const Args&);

    Object& adopt(std::string member_name, std::unique_ptr<Object> member);
    void run_creation_handlers();

    Object* parent_ = nullptr;
    std::vector<std::unique_ptr<Object>> members_;
    /// Added properties, and the stored ones that were written.
    NameMap<Value> loose_properties_;
    bool is_alive_ = false;
};

/// Names a constructed object after its class, unless it has a name, and runs its creation handlers.
std::shared_ptr<Object> bring_to_life(std::unique_ptr<Object> object, const Args& args = {});

template<class T, class... Parameters>
std::shared_ptr<T> create(Parameters&&... parameters)
{
    return std::static_pointer_cast<T>(bring_to_life(std::make_unique<T>(std::forward<Parameters>(parameters)...)));
}

} // namespace host
