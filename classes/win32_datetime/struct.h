#pragma once

#include "classes/qvbaseclasses/code_bases.h"
#include "host/core/class_info.h"
#include "nxl/constants/date_time.h"

#include <limits>

namespace classes {

/// A member of a time structure.
struct TimeField {
    std::string_view name;
    /// Both in bytes.
    size_t offset;
    size_t size;
    /// The numbers that it takes.
    double least = std::numeric_limits<double>::lowest();
    double most = std::numeric_limits<double>::max();
};

/// The base of the time structures, which hold their bytes as hex byte text and publish each field as a property.
/// A field's formats are "N", a number; "C", its digits as they stand; and "H", its digits with the high byte first.
class struct_ : public win32datetimebase {
    PUBLISHED_CLASS
public:
    /// In bytes.
    explicit struct_(size_t size = 0) : size_(size) {}

    /// Nothing checks that it is complete, or that it is hex.
    const std::string& digits() const { return digits_; }

    /// Any other format reads as "N". A field that the text does not hold gives a negative code of STRUCT_readint.
    host::Value read(const TimeField& field, std::string_view format = "N");
    /// Without a format a text is taken as "C" and a number as "N". Fields before it that are missing become zero.
    void write(const TimeField& field, const host::Value& content, const std::optional<std::string>& format = {});

protected:
    /// The start of a derived class's table: its text under the given name, and its fields with their hooks.
    template<class T>
    static host::ClassTable<T> describe(std::string class_name, std::string_view text_name,
                                        std::span<const TimeField> fields);

    /// Refuses a blank text with the given code.
    void set_digits(std::string_view digits, int refusal_code);
    std::string field_digits(const TimeField& field) const;
    virtual host::Value field_number(const TimeField& field) const;

    /// Does not load qv_nxl: that is left to the owner.
    void Init() override { digits_.clear(); }

private:
    std::string digits_;
    size_t size_;
};

template<class T>
host::ClassTable<T> struct_::describe(std::string class_name, std::string_view text_name,
                                      std::span<const TimeField> fields)
{
    auto table = host::describe<T, struct_>(std::move(class_name));
    table.property(text_name, &struct_::digits_);
    for (const TimeField& field : fields) {
        const std::string name(field.name);
        const auto assign = [&field](struct_& self, const host::Value& content,
                                     const std::optional<std::string>& format) { self.write(field, content, format); };
        table
            .property(
                name, [&field](struct_& self) { return self.read(field); }, assign)
            .method(name + "_access",
                    [&field](struct_& self, const host::Args& args) { return self.read(field, args[1].text()); })
            .method(name + "_assign", assign,
                    Refusal{DATETIME_ERROR_FILETIME_PARAMETER_ERROR, DATETIME_ERROR_FILETIME_PARAMETER_ERROR});
    }
    return table;
}

} // namespace classes
