// Which font families exist, as Fontconfig sees them. Qt would silently substitute for a missing one.
#pragma once

#include <QString>

#include <bitset>
#include <map>
#include <string>
#include <string_view>

namespace gdi {

struct Family {
    std::string name;
    std::string installed_name; ///< Another name where a twin serves the family.
    std::bitset<4> faces;       ///< By the bold and italic bits of a style.
};

/// By name, its case folded. The list is made once, so pointers into it stay valid.
const std::map<QString, Family>& families();

/// Null when there is no such family.
const Family* find_family(std::string_view name);

} // namespace gdi
