#include "host/core/value.h"

#include "host/core/object.h"
#include "host/core/text.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace host {

Array::Array() = default;

Array::Array(size_t rows, size_t columns)
{
    resize(rows, columns);
}

Array Array::of(std::vector<Value> elements)
{
    Array array;
    array.elements_ = std::move(elements);
    return array;
}

size_t Array::size() const
{
    return elements_.size();
}

size_t Array::rows() const
{
    return size() / std::max<size_t>(columns_, 1);
}

void Array::resize(size_t rows, size_t columns)
{
    elements_.resize(rows * std::max<size_t>(columns, 1));
    columns_ = columns;
}

void Array::append(Value element)
{
    elements_.push_back(std::move(element));
}

Value* Array::find(size_t position)
{
    return position >= 1 && position <= size() ? &elements_[position - 1] : nullptr;
}

Value* Array::find(size_t row, size_t column)
{
    const size_t width = std::max<size_t>(columns_, 1);
    const bool inside = row >= 1 && row <= rows() && column >= 1 && column <= width;
    return inside ? find((row - 1) * width + column) : nullptr;
}

Value& Array::operator[](size_t position)
{
    return elements_.at(position - 1);
}

const Value& Array::operator[](size_t position) const
{
    return elements_.at(position - 1);
}

Value& Array::at(size_t row, size_t column)
{
    return (*this)[(row - 1) * columns_ + column];
}

const Value& Array::at(size_t row, size_t column) const
{
    return (*this)[(row - 1) * columns_ + column];
}

bool Array::operator==(const Array& other) const
{
    return columns_ == other.columns_ && elements_ == other.elements_;
}

Value::Value(Object& object) : content_(object.share()) {}

bool Value::is_empty() const
{
    if (is_text())
        return is_blank(text());
    return *this == false || *this == 0 || *this == Date();
}

int Value::integer() const
{
    return whole(number());
}

const std::string& Value::text() const
{
    static const std::string none;
    return is_text() ? std::get<std::string>(content_) : none;
}

int whole(double number)
{
    using Limits = std::numeric_limits<int>;
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp<double>(number, Limits::min(), Limits::max()));
}

uint32_t low_32_bits(double number)
{
    return std::isfinite(number) ? static_cast<uint32_t>(static_cast<int64_t>(std::fmod(number, 0x1p32))) : 0;
}

} // namespace host
