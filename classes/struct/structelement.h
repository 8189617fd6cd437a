#pragma once

#include "classes/struct/element.h"

namespace classes {

/// A typed member of a structure. It keeps its content both as a value and as hex byte text, and converts whichever
/// is assigned into the other. What it refuses changes nothing; a refused conversion leaves the table's own code.
class structelement : public Element {
    PUBLISHED_CLASS
public:
    static constexpr std::string_view tag = "struct.structelement";

    structelement();

    bool valueset = false;

    /// Takes the table of C types, or an object without a tag.
    void qvctypesandsizespointer_assign(host::Object& object);
    void name_assign(std::string_view text);
    void myname_assign(std::string_view text);
    /// The table must come first.
    void ctype_assign(std::string_view type);
    void offset_assign(double bytes);

    // Null and empty until a value is set.
    host::Value value_access() override;
    std::string valuehex_access() override;
    // Without conversion each changes its own side only.
    void value_assign(const host::Value& content, bool convert);
    void valuehex_assign(std::string_view digits, bool convert);

    bool set_up(qvctypesandsizes& table, std::string_view element_name, std::string_view type, double at) override;
    /// Follows the hex text, which for a character type may be longer than the type.
    size_t length() override;
    void set_value(const host::Value& content) override { value_assign(content, true); }
    void set_valuehex(std::string_view digits) override { valuehex_assign(digits, true); }
    std::string image_digits() override { return std::string(without_hex_prefix(valuehex_access())); }
    size_t image_length() override;
    void take_image_digits(std::string_view digits) override { set_valuehex(digits); }

private:
    /// Sets the code either way.
    bool accepts(bool is_sound);
    bool has_value();
    /// Runs one of the table's conversions; nothing and a code when that fails.
    std::optional<host::Value> converted(const std::function<host::Value(qvctypesandsizes&)>& conversion);
};

} // namespace classes
