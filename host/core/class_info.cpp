#include "host/core/class_info.h"

namespace host {

ClassInfo::ClassInfo(std::string name, const ClassInfo* base) : name_(std::move(name)), base_(base) {}
ClassInfo::ClassInfo(const ClassInfo&) = default;
ClassInfo::~ClassInfo() = default;

const ClassInfo::Property* ClassInfo::find_property(std::string_view name) const
{
    const Property* own = find_named(properties_, name);
    return own || !base_ ? own : base_->find_property(name);
}

const ClassInfo::Method* ClassInfo::find_method(std::string_view name) const
{
    const Method* own = find_named(methods_, name);
    return own || !base_ ? own : base_->find_method(name);
}

void ClassInfo::add_property(std::string_view name, Property property)
{
    properties_.insert_or_assign(std::string(name), std::move(property));
}

void ClassInfo::add_stored_property(std::string_view name, const Value& initial)
{
    const auto get = [key = std::string(name), initial](Object& self) {
        const Value* written = find_named(self.loose_properties_, key);
        return written ? *written : initial;
    };
    const auto set = [key = std::string(name)](Object& self, const Value& value) {
        self.loose_properties_.insert_or_assign(key, value);
        return true;
    };
    add_property(name, {get, set});
}

void ClassInfo::add_method(std::string_view name, Method method)
{
    methods_.insert_or_assign(std::string(name), std::move(method));
}

} // namespace host
