#include "tests/support/gtest/object_test.h"

namespace {

using host::Value;

struct PrinterTexts : tests::ObjectTest {
    host::Object& texts = make("d", "qvprinterglobalcode");
};

TEST_F(PrinterTexts, DescribeEachSetting)
{
    const std::tuple<int, Value, const char*> cases[] = {
        {1, 2, "Landscape"},
        {1, 0, "Information not available"},
        {2, 9, "A4, 210 x 297 mm"},
        {2, 41, "German Legal Fanfold, 8 1/2 x 13 in"},
        {2, 42, "Information not available"},
        {3, 2970, "Paper length:        297 millimeters"},
        {4, 2159, "Paper width:        216 millimeters"},
        {5, 100, "Print scale:        100"},
        {6, 1, "Print copies:          1"},
        {7, 14, "Cassette"},
        {7, 12, "Default input bin (automatically select)"},
        {8, -4, "Draft"},
        {8, 600, "Print resolution:        600 DPI"},
        {8, 0, "Unknown print resolution"},
        {9, 3, "Unknown Property Or Value"},
        {10, 2, "Vertical duplex"},
        {11, -1, "Y resolution:         -1 DPI"},
        {12, 3, "Substitute device fonts"},
        {13, 0, "No collation"},
        {14, "LPT1:", "Printer port: LPT1:"},
        {16, "Hall", "Printer location: Hall"},
    };
    for (const auto& [number, value, text] : cases) {
        texts.call("printerpropertydescription", {value, number});
        EXPECT_EQ(texts.get("realpropertydescription"), text);
    }
}

TEST_F(PrinterTexts, ARefusalKeepsTheLastText)
{
    expect("d", {
                    {"d.printerpropertydescription()", true, 7},
                    {"d.realpropertydescription", false, 7},
                    {"d.realproperty = 2", true, 7},
                    {"d.realpropertynumber = 9", true, 7},
                    {"d.printerpropertydescription(1)", true, 0},
                    {"d.printerpropertydescription(5, 14)", true, 7},
                    {"d.printerpropertydescription('5', 13)", true, 7},
                    {"d.printerpropertydescription('x', 17)", true, 7},
                    {"d.printerpropertydescription(1, '1')", true, 7},
                    {"d.realpropertydescription", "Color", 7},
                });
}

} // namespace
