#include "host/core/error_explanations.h"

#include "host/core/text.h"

#include <fmt/core.h>

#include <algorithm>

namespace host {

namespace {

struct Range {
    int first;
    int last;
};

constexpr Range host_errors[] = {
    {1, 1},       {3, 7},       {9, 13},      {15, 24},     {26, 26},     {27, 27},     {30, 30},     {31, 31},
    {34, 34},     {36, 39},     {41, 47},     {50, 50},     {52, 52},     {54, 56},     {58, 58},     {61, 61},
    {62, 62},     {67, 67},     {78, 78},     {91, 91},     {94, 96},     {101, 104},   {107, 112},   {114, 117},
    {119, 121},   {124, 124},   {125, 125},   {127, 127},   {130, 130},   {138, 138},   {152, 152},   {164, 170},
    {174, 179},   {181, 181},   {182, 182},   {202, 202},   {214, 216},   {221, 223},   {225, 228},   {230, 232},
    {255, 255},   {256, 256},   {279, 279},   {287, 287},   {291, 293},   {297, 297},   {332, 332},   {350, 350},
    {355, 355},   {356, 356},   {392, 392},   {1000, 1002}, {1097, 1097}, {1098, 1098}, {1102, 1106}, {1108, 1108},
    {1111, 1113}, {1115, 1117}, {1124, 1124}, {1126, 1126}, {1127, 1127}, {1130, 1130}, {1131, 1131}, {1134, 1134},
    {1138, 1138}, {1140, 1140}, {1141, 1141}, {1145, 1145}, {1147, 1153}, {1156, 1156}, {1157, 1157}, {1162, 1169},
    {1178, 1178}, {1181, 1181}, {1183, 1183}, {1184, 1184}, {1190, 1190}, {1191, 1191}, {1193, 1196}, {1201, 1201},
    {1202, 1202}, {1206, 1206}, {1211, 1214}, {1217, 1217}, {1220, 1220}, {1221, 1221}, {1223, 1223}, {1225, 1225},
    {1226, 1226}, {1229, 1232}, {1234, 1236}, {1238, 1238}, {1241, 1243}, {1245, 1245}, {1246, 1246}, {1249, 1249},
    {1250, 1250}, {1252, 1258}, {1294, 1294}, {1296, 1298}, {1300, 1300}, {1304, 1304}, {1306, 1310}, {1313, 1313},
    {1337, 1337}, {1338, 1338}, {1405, 1405}, {1410, 1413}, {1420, 1424}, {1426, 1429}, {1431, 1431}, {1434, 1445},
    {1462, 1462}, {1463, 1463}, {1465, 1499}, {1501, 1504}, {1507, 1510}, {1520, 1600}, {1604, 1604}, {1605, 1605},
    {1607, 1609}, {1611, 1611}, {1612, 1612}, {1621, 1621}, {1632, 1632}, {1637, 1637}, {1640, 1640}, {1642, 1647},
    {1649, 1649}, {1651, 1653}, {1657, 1657}, {1659, 1659}, {1661, 1661}, {1662, 1662}, {1670, 1674}, {1678, 1691},
    {1693, 1696}, {1698, 1698}, {1699, 1699}, {1705, 1720}, {1722, 1728}, {1730, 1784}, {1791, 1815}, {1818, 1820},
    {1822, 1822}, {1825, 1825}, {1826, 1826}, {1828, 1828}, {1830, 1834}, {1839, 1839}, {1841, 1841}, {1842, 1842},
    {1844, 1846}, {1851, 1851}, {1860, 1860}, {1864, 1867}, {1870, 1872}, {1875, 1875}, {1877, 1890}, {1903, 1903},
    {1907, 1919}, {1922, 1979}, {1981, 1989}, {1991, 2036}, {2038, 2105}, {2107, 2110}, {2112, 2112}, {2116, 2116},
    {2118, 2118}, {2120, 2201}};

/// Up to this number an explanation ends with a blank, unless it ends with a placeholder.
constexpr int last_with_final_blank = 164;

struct Explanation {
    int number;
    std::string_view text;
};

constexpr Explanation explanations[] = {
    {1, "File does not exist. "},
    {3, "File is in use. "},
    {4, "End of file encountered. "},
    {6, "Every table slot is taken. "},
    {10, "The statement is not written correctly. "},
    {11, "Function argument value, type, or count is invalid. "},
    {12, R"(Variable "variable" is not found. )"},
    {15, R"(The file "file" holds no table. )"},
    {31, "The array has no element with these subscripts. "},
    {41, R"(The memo file of "file" is missing or cannot be read. )"},
    {43, "The memory ran out. "},
    {52, "This table slot holds no table. "},
    {56, R"(The disk has no room left for "file")"},
    {102, R"(Host error 102 concerns "file")"},
    {111, R"(The table "table name" can be read but not changed. )"},
    {138, "No fields were found to copy. "},
    {166, "No menu items have been defined for this menu."},
    {182, "No memory handle could be had."},
    {232, R"(Subscripts need an array, and "name" is none.)"},
    {1000, "Internal consistency error."},
    {1001, R"(There is no form called "name".)"},
    {1002, "Input/output operation failure."},
    {1308, "Statements are nested too deeply."},
    {1560, R"(Property "property name" cannot take this value.)"},
    {1691, R"(The file "file" is no extension library for this host.)"},
    {1705, R"(There is no permission to use "file".)"},
    {1726, R"(The extension library "file" could not be found.)"},
    {1732, R"(Property "property name" takes a value of another kind.)"},
    {1733, R"(Class definition "name" is not found.)"},
    {1734, R"(The object has no property "property name".)"},
    {1743, R"(Property "property name" can only be read.)"},
    {1924, R"(Members need an object, and "name" is none.)"},
    {1925, R"(The object has no method "name".)"},
    {1969, "The clipboard contained one or more objects that could not be added to the container. "
           "Those objects were not pasted."},
    {2061, "The collection has no item at that position or with that key."},
    {2062, "The collection already has an item with that key."},
    {2091, R"(The table "table name" is damaged.)"},
    {2200, R"(Index "name" is in use and cannot be closed)"},
    {2201, "Cannot determine data type of the expression"},
};

} // namespace

bool is_host_error(int number)
{
    return std::ranges::any_of(host_errors, [=](Range range) { return number >= range.first && number <= range.last; });
}

std::string error_explanation(int number)
{
    if (const auto* row = std::ranges::find(explanations, number, &Explanation::number); row != std::end(explanations))
        return std::string(row->text);
    if (is_host_error(number))
        return fmt::format("Host error {} occurred.{}", number, number <= last_with_final_blank ? " " : "");
    return "The error number is not in the list, or is not one of the host's errors.";
}

std::string error_message(ErrorCode code, std::string_view subject)
{
    std::string message(trimmed(error_explanation(static_cast<int>(code))));
    if (subject.empty())
        return message;
    const size_t opening = message.find('"');
    if (opening == std::string::npos)
        return fmt::format("{} ({})", message, subject);
    return message.replace(opening + 1, message.rfind('"') - opening - 1, subject);
}

} // namespace host
