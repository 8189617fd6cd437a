#pragma once

#include "classes/qvbaseclasses/qvbaseclass.h"

#include <span>

namespace classes {

/// The base of the objects that carry behaviour and are never seen.
class codebase : public qvbaseclass {
    PUBLISHED_CLASS
public:
    codebase();

    // Between a GUID's bytes, as hex byte text, and its text in braces. Empty on failure, with a code of COM_ERROR_.
    std::string guid2string(std::string_view bytes);
    std::string string2guid(std::string_view text);

    bool iseven(const host::Value& number);

    /// Makes the array a list of different names that no file has; nothing reserves them. A blank folder stands for
    /// the temporary one. On failure the array stays as it was, and only bad arguments set a code of CODEBASE_.
    bool randomfilenames(host::Array& names, int count, std::string_view folder, std::string_view prefix,
                         std::string_view extension);

private:
    std::string convert_guid(std::string_view function, std::string_view guid, std::span<const int> failure_codes);
};

} // namespace classes
