#pragma once

#include "classes/qvbaseclasses/codebase.h"

namespace classes {

struct CType;

/// Knows the C types by name: their sizes, and their values as hex byte text. The codes are those of QVCTAS_ERROR_.
/// Integers of 1, 2 and 8 bytes read with or without a sign as their names say; those of 4 bytes always read with one.
class qvctypesandsizes : public codebase {
    PUBLISHED_CLASS
public:
    static constexpr std::string_view tag = "codebase.qvctypesandsizes";

    qvctypesandsizes() { qvclass = tag; }

    bool ctypeexists(std::string_view ctype);
    int sizeof_(std::string_view ctype);
    /// The kind of value that reading the type gives: "n", "c", "l" or "o".
    std::string_view typectohst(std::string_view ctype);
    /// The type that "I", "C", "F" or "L" stands for.
    std::string_view typehsttoc(std::string_view hsttype);

    /// Reads the field that starts at a digit, counted from 1; null on failure. Its length in bytes is the type's size
    /// unless given, and for a character type that of the whole text.
    host::Value c2hst(std::string_view ctype, std::string_view thedata, std::optional<double> thepos = {},
                      std::optional<double> thelen = {});
    /// Writes a value; empty on failure. The type's own host letter may be given to have the value converted first.
    std::string hst2c(std::string_view ctype, const host::Value& thedata,
                      const std::optional<std::string>& hsttype = {});

    /// A block of so many elements, or bytes, which the caller frees. Below 1 on failure.
    int memoryallocate(double howmany, const std::optional<std::string>& ctype = {});
    /// Answers the address on success.
    int memorydeallocate(int address);

private:
    /// Both set the code.
    const CType* find(std::string_view ctype);
    const CType* find_convertible(std::string_view ctype);
};

/// Hex byte text may begin with 0x, which is not part of its bytes.
std::string_view without_hex_prefix(std::string_view digits);

} // namespace classes
