// The host's values: what variables hold, and what crosses a call by name.
#pragma once

#include "host/core/date.h"

#include <concepts>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host {

class Object;
class Value;

struct Null {
    bool operator==(const Null&) const = default;
};
inline constexpr Null null;

/// Values in one or two dimensions, counted from 1 and stored row by row. New elements are false.
class Array {
public:
    Array();
    /// 0 columns make an array of one dimension.
    explicit Array(size_t rows, size_t columns = 0);
    static Array of(std::vector<Value> elements);

    size_t size() const;
    size_t rows() const;
    size_t columns() const { return columns_; }

    /// Keeps the elements in their stored order.
    void resize(size_t rows, size_t columns = 0);
    /// For an array of one dimension.
    void append(Value element);

    /// Null when there is no such element. One subscript counts through all elements.
    Value* find(size_t position);
    Value* find(size_t row, size_t column);

    /// The element must exist.
    Value& operator[](size_t position);
    const Value& operator[](size_t position) const;
    Value& at(size_t row, size_t column);
    const Value& at(size_t row, size_t column) const;

    auto begin() const { return elements_.begin(); }
    auto end() const { return elements_.end(); }

    bool operator==(const Array& other) const;

private:
    std::vector<Value> elements_;
    size_t columns_ = 0;
};

template<class T>
concept Numeric = (std::is_arithmetic_v<T> || std::is_enum_v<T>)&&!std::same_as<T, bool> && !std::same_as<T, char>;

/// A logical, number, text, date, null, object or array; false until something else is put in. An array is copied
/// with its value, an object is shared. Values of different kinds are never equal.
class Value {
public:
    Value() = default;
    Value(std::same_as<bool> auto logical) : content_(logical) {}
    Value(Numeric auto number) : content_(static_cast<double>(number)) {}
    Value(std::string text) : content_(std::move(text)) {}
    Value(std::string_view text) : content_(std::string(text)) {}
    Value(const char* text) : content_(std::string(text)) {}
    Value(Date date) : content_(date) {}
    Value(Null) : content_(null) {}
    Value(Array array) : content_(std::move(array)) {}
    Value(Object& object);
    /// Null when there is no object.
    template<std::derived_from<Object> T>
    Value(std::shared_ptr<T> object) : content_(null)
    {
        if (object)
            content_ = std::shared_ptr<Object>(std::move(object));
    }

    bool is_logical() const { return holds<bool>(); }
    bool is_number() const { return holds<double>(); }
    bool is_text() const { return holds<std::string>(); }
    bool is_date() const { return holds<Date>(); }
    bool is_null() const { return holds<Null>(); }
    bool is_object() const { return holds<std::shared_ptr<Object>>(); }
    bool is_array() const { return holds<Array>(); }

    /// L, N, C, D, X, O or A.
    char type_letter() const { return "LNCDXOA"[content_.index()]; }

    /// False, 0, a blank text or the empty date.
    bool is_empty() const;

    // A value of another kind reads as false, 0, an empty text, the empty date or a null pointer.
    bool logical() const { return is_logical() && std::get<bool>(content_); }
    double number() const { return is_number() ? std::get<double>(content_) : 0; }
    /// The number's whole part; see whole().
    int integer() const;
    const std::string& text() const;
    Date date() const { return is_date() ? std::get<Date>(content_) : Date(); }
    Object* object() const { return is_object() ? std::get<std::shared_ptr<Object>>(content_).get() : nullptr; }
    Array* array() { return std::get_if<Array>(&content_); }
    const Array* array() const { return std::get_if<Array>(&content_); }

    bool operator==(const Value&) const = default;

private:
    template<class T>
    bool holds() const
    {
        return std::holds_alternative<T>(content_);
    }

    std::variant<bool, double, std::string, Date, Null, std::shared_ptr<Object>, Array> content_;
};

/// A number with its fraction cut off, held within the range of an int; 0 for what is no number.
int whole(double number);

/// The low 32 bits of a number's whole part, so that a colour or a mask may be given with or without a sign.
uint32_t low_32_bits(double number);

} // namespace host
