// The caller's variables and arrays, as a function reaches them through its by-reference parameters.
#pragma once

#include "host/extension/extension.h"

#include <optional>
#include <string_view>

namespace nxl {

struct Dimensions {
    int rows;
    int columns; ///< 0 for an array of one dimension
    int elements;
};

/// What a variable held. Gives a text's handle back to the host when it goes.
class Loaded {
public:
    Loaded(int error, const NxlValue& value) : error_(error), value_(value) {}
    Loaded(const Loaded&) = delete;
    Loaded& operator=(const Loaded&) = delete;
    ~Loaded();

    /// 0, or the host's error code; the value is then of no kind.
    int error() const { return error_; }
    const NxlValue& value() const { return value_; }

private:
    int error_;
    NxlValue value_;
};

/// A variable, an array or one element. A store answers 0 or the host's error code.
class Variable {
public:
    /// Stands for a parameter that is missing or came by value: it is no array, and every load and store fails.
    Variable() = default;
    explicit Variable(const NxlLocator& locator) : locator_(locator) {}

    /// Whether the host knows the variable.
    bool exists() const;
    /// Nothing when it is no array.
    std::optional<Dimensions> dimensions() const;
    /// Subscripts count from 1. A single one counts along the rows of a two-dimensional array.
    Variable element(int index) const;
    Variable element(int row, int column) const;

    Loaded load() const;
    int store_text(std::string_view bytes) const;
    /// Keeps the display width and decimals of a number that it replaces.
    int store_number(double number) const;
    int store_integer(int32_t integer) const;

private:
    bool is_reference() const { return locator_.type == 'R'; }
    int store(const NxlValue& value) const;

    NxlLocator locator_{};
};

} // namespace nxl
