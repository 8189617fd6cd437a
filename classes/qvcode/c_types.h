// The C types of a memory structure, with the functions of qv_nxl that size, write and read each.
#pragma once

#include <span>
#include <string_view>

namespace classes {

struct CType {
    enum class Kind { signed_integer, unsigned_integer, logical, character, real, address, opaque, structure };

    std::string_view name;
    std::string_view size_function;
    Kind kind;
    /// Four types stand for a letter of the host.
    std::string_view host_letter;

    /// The kind of value that reading gives: "n", "c", "l" or "o".
    std::string_view result_type() const;
    /// Both are empty for a type that has no conversion.
    std::string_view write_function() const;
    std::string_view read_function() const;

    /// In bytes, asked of the library.
    int size() const;
    bool converts() const { return !read_function().empty(); }
};

std::span<const CType> c_types();

// Case ignored; null when there is no such type.
const CType* find_c_type(std::string_view name);
const CType* find_c_type_by_letter(std::string_view host_letter);

} // namespace classes
