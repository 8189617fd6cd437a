#include "host/core/object.h"

#include "host/core/class_info.h"
#include "host/core/registry.h"
#include "host/core/statement.h"
#include "host/core/syntax.h"

#include <algorithm>
#include <optional>

namespace host {

namespace {

constexpr std::string_view access_suffix = "_access";
constexpr std::string_view assign_suffix = "_assign";

/// The property whose hook a method name names: "value" for "value_assign". Empty for any other name.
std::string_view hooked_property(std::string_view method, std::string_view suffix)
{
    if (method.size() <= suffix.size() || !same_name(method.substr(method.size() - suffix.size()), suffix))
        return {};
    return method.substr(0, method.size() - suffix.size());
}

bool is_free_name(const Object& object, std::string_view name)
{
    return is_name(name) && !object.has_property(name) && !object.has_method(name) && !object.member(name);
}

/// While a property's hook runs the object stays alive, but errors are its own only when it has a handler for them:
/// a refused write to a native control is an error of the writer.
class RunningHook {
public:
    RunningHook(Object& object, std::string_view property, std::string_view suffix) : object_(object.share())
    {
        if (!object.handles_errors())
            return;
        hook_.append(property).append(suffix);
        running_.emplace(object, hook_);
    }

private:
    std::shared_ptr<Object> object_;
    std::string hook_;
    std::optional<Running> running_;
};

/// Objects that hold one another in a long chain would overflow the stack as each released the next. So from some
/// depth on they wait for the release that began it all.
void delete_object(Object* object)
{
    constexpr int deepest_nesting = 32;
    static int depth = 0;
    static std::vector<Object*>* waiting = nullptr;
    if (depth == deepest_nesting)
        return waiting->push_back(object);

    std::vector<Object*> due{object};
    if (depth++ == 0)
        waiting = &due;
    while (!due.empty()) {
        const std::unique_ptr<Object> next(due.back());
        due.pop_back();
    }
    if (--depth == 0)
        waiting = nullptr;
}

} // namespace

const ClassInfo& Object::info()
{
    static const auto info =
        ClassTable<Object>("object", nullptr)
            .property("name", &Object::name)
            .read_only("class", [](Object& self) { return self.class_info().name(); })
            .read_only("parent", [](Object& self) { return self.parent_ ? Value(*self.parent_) : Value(null); })
            .method("addproperty", [](Object& self, std::string_view property, const std::optional<Value>& value) {
                self.add_property(property, value.value_or(false));
            });
    return info;
}

Object::~Object()
{
    // Last in, first out, as for the fields of a C++ class.
    while (!members_.empty())
        members_.pop_back();
}

std::shared_ptr<Object> Object::share()
{
    Object* root = this;
    while (root->parent_)
        root = root->parent_;
    return {root->weak_from_this().lock(), this};
}

Object* Object::add_by_class(std::string member_name, std::string_view class_name)
{
    auto object = construct_object(class_name);
    if (!object)
        return nullptr;
    const bool is_form = object->holding_form() != nullptr;
    if (!is_form && is_free_name(*this, member_name))
        return &adopt(std::move(member_name), std::move(object));
    raise_error(ErrorCode::bad_argument, is_form ? class_name : member_name);
    return nullptr;
}

Object& Object::adopt(std::string member_name, std::unique_ptr<Object> member)
{
    member->name = std::move(member_name);
    member->parent_ = this;
    Object& adopted = *members_.emplace_back(std::move(member));
    if (is_alive_)
        adopted.run_creation_handlers();
    member_added(adopted);
    return adopted;
}

void Object::move_to_end(const Object& member)
{
    std::ranges::stable_partition(members_, [&member](const auto& other) { return other.get() != &member; });
}

void Object::run_creation_handlers()
{
    // By index, since a handler may add members.
    for (size_t index = 0; index < members_.size(); ++index) // NOLINT(modernize-loop-convert)
        members_[index]->run_creation_handlers();
    is_alive_ = true;
    const Running running(*this, "init");
    Init();
}

Object* Object::member(std::string_view member_name) const
{
    for (const auto& member : members_) {
        if (same_name(member->name, member_name))
            return member.get();
    }
    return nullptr;
}

bool Object::has_property(std::string_view property) const
{
    return class_info().find_property(property) || loose_properties_.contains(property);
}

bool Object::has_method(std::string_view method) const
{
    return class_info().find_method(method) != nullptr;
}

Value Object::get(std::string_view property)
{
    if (const auto* published = class_info().find_property(property)) {
        const RunningHook running(*this, property, access_suffix);
        return published->get(*this);
    }
    if (const Value* added = find_named(loose_properties_, property))
        return *added;
    if (Object* found = member(property))
        return *found;
    raise_error(ErrorCode::property_not_found, property);
    return {};
}

void Object::set(std::string_view property, const Value& value)
{
    const auto* published = class_info().find_property(property);
    if (published && published->set) {
        const RunningHook running(*this, property, assign_suffix);
        if (!published->set(*this, value))
            raise_error(ErrorCode::wrong_property_kind, property);
    } else if (published || member(property)) {
        raise_error(ErrorCode::read_only_property, property);
    } else if (Value* added = find_named(loose_properties_, property)) {
        *added = value;
    } else {
        raise_error(ErrorCode::property_not_found, property);
    }
}

Value Object::call(std::string_view method, const Args& args)
{
    if (const auto* published = class_info().find_method(method)) {
        std::optional<Value> result;
        {
            const Running running(*this, method);
            result = (*published)(*this, args);
        }
        if (!result)
            raise_error(ErrorCode::bad_argument, method);
        return std::move(result).value_or(false);
    }
    if (const auto property = hooked_property(method, access_suffix); has_property(property))
        return get(property);
    if (const auto property = hooked_property(method, assign_suffix); has_property(property)) {
        set(property, args[1]);
        return true;
    }
    raise_error(ErrorCode::unknown_member, method);
    return {};
}

void Object::add_property(std::string_view property, const Value& value)
{
    if (has_property(property))
        set(property, value);
    else if (is_free_name(*this, property))
        loose_properties_.emplace(property, value);
    else
        raise_error(ErrorCode::bad_argument, property);
}

void Object::run_command(std::string_view command, std::source_location where)
{
    if (is_blank(command))
        return;
    const Running running(*this, where);
    execute(command, this);
}

std::shared_ptr<Object> bring_to_life(std::unique_ptr<Object> object, const Args& args)
{
    std::shared_ptr<Object> shared(object.release(), delete_object);
    if (shared->name.empty())
        shared->name = shared->class_info().name();
    shared->take_creation_arguments(args);
    shared->run_creation_handlers();
    return shared;
}

} // namespace host
