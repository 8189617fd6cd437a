#pragma once

#include <string_view>

namespace tests {

/// Quick to render, and larger than the viewer.
constexpr std::string_view two_page_script =
    "BITMAP=500,1200\nSHSIZE=120\nSVSIZE=50\n"
    "FIELDNAME=title\nFIELDTYPE=clabel\nFIELDCOORDX=1\nFIELDCOORDY=1\nFIELDWIDTH=100\nFIELDHEIGHT=20\n"
    "FIELDVALUE=Hello\nFIELDADD\n"
    "NEWPAGE\nPAGE=1\nPRINTPAGE\nNEWPAGE\nPAGE=2\nPRINTPAGE\nENDJOB\n";

} // namespace tests
