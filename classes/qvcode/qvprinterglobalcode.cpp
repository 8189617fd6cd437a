#include "classes/qvcode/qvprinterglobalcode.h"

#include "host/core/class_info.h"
#include "host/core/printers.h"
#include "host/core/value_text.h"
#include "nxl/constants/class_errors.h"

namespace classes {

using host::Value;

namespace {

using enum host::PrinterSetting;

constexpr const char* unknown = "Unknown Property Or Value";

struct NamedValue {
    host::PrinterSetting setting;
    int value;
    const char* text;
};

constexpr NamedValue named_values[] = {
    {orientation, 1, "Portrait"},
    {orientation, 2, "Landscape"},
    {paper_size, 1, "Letter, 8 1/2 x 11 in"},
    {paper_size, 2, "Letter Small, 8 1/2 x 11 in"},
    {paper_size, 3, "Tabloid, 11 x 17 in"},
    {paper_size, 4, "Ledger, 17 x 11 in"},
    {paper_size, 5, "Legal, 8 1/2 x 14 in"},
    {paper_size, 6, "Statement, 5 1/2 x 8 1/2 in"},
    {paper_size, 7, "Executive, 7 1/4 x 10 1/2 in"},
    {paper_size, 8, "A3, 297 x 420 mm"},
    {paper_size, 9, "A4, 210 x 297 mm"},
    {paper_size, 10, "A4, Small 210 x 297 mm"},
    {paper_size, 11, "A5, 148 x 210 mm"},
    {paper_size, 12, "B4, 250 x 354 mm"},
    {paper_size, 13, "B5, 182 x 257 mm"},
    {paper_size, 14, "Folio, 8 1/2 x 13 in"},
    {paper_size, 15, "Quarto, 215 x 275 mm"},
    {paper_size, 16, "10 x 14 in"},
    {paper_size, 17, "11 x 17 in"},
    {paper_size, 18, "Note, 8 1/2 x 11 in"},
    {paper_size, 19, "Envelope #9, 3 7/8 x 8 7/8 in"},
    {paper_size, 20, "Envelope #10, 4 1/8 x 9 1/2 in"},
    {paper_size, 21, "Envelope #11, 4 1/2 x 10 3/8 in"},
    {paper_size, 22, "Envelope #12, 4 1/2 x 11 in"},
    {paper_size, 23, "Envelope #14, 5 x 11 1/2 in"},
    {paper_size, 24, "C size sheet"},
    {paper_size, 25, "D size sheet"},
    {paper_size, 26, "E size sheet"},
    {paper_size, 27, "Envelope DL, 110 x 220 mm"},
    {paper_size, 28, "Envelope C5, 162 x 229 mm"},
    {paper_size, 29, "Envelope C3, 324 x 458 mm"},
    {paper_size, 30, "Envelope C4, 229 x 324 mm"},
    {paper_size, 31, "Envelope C6, 114 x 162 mm"},
    {paper_size, 32, "Envelope C65, 114 x 229 mm"},
    {paper_size, 33, "Envelope B4, 250 x 353 mm"},
    {paper_size, 34, "Envelope B5, 176 x 250 mm"},
    {paper_size, 35, "Envelope B6, 176 x 125 mm"},
    {paper_size, 36, "Envelope, 110 x 230 mm"},
    {paper_size, 37, "Envelope Monarch, 3 7/8 x 7.5 in"},
    {paper_size, 38, "6 3/4 Envelope, 3 5/8 x 6 1/2 in"},
    {paper_size, 39, "US Std Fanfold, 14 7/8 x 11 in"},
    {paper_size, 40, "German Std Fanfold, 8 1/2 x 12 in"},
    {paper_size, 41, "German Legal Fanfold, 8 1/2 x 13 in"},
    {paper_source, 1, "Upper bin"},
    {paper_source, 2, "Lower bin"},
    {paper_source, 3, "Middle bin"},
    {paper_source, 4, "Manual feed"},
    {paper_source, 5, "Envelope bin"},
    {paper_source, 6, "Manual feed envelope"},
    {paper_source, 7, "Automatic feed"},
    {paper_source, 8, "Tractor feed"},
    {paper_source, 9, "Small format"},
    {paper_source, 10, "Large format"},
    {paper_source, 11, "Large capacity"},
    {paper_source, 14, "Cassette"},
    {print_quality, -4, "Draft"},
    {print_quality, -3, "Low"},
    {print_quality, -2, "Medium"},
    {print_quality, -1, "High"},
    {colour, 1, "Monochrome"},
    {colour, 2, "Color"},
    {duplex, 1, "Simplex printing"},
    {duplex, 2, "Vertical duplex"},
    {duplex, 3, "Horizontal duplex"},
    {truetype_option, 1, "Print as bitmapped graphics"},
    {truetype_option, 2, "Download as soft fonts"},
    {truetype_option, 3, "Substitute device fonts"},
    {collation, 0, "No collation"},
    {collation, 1, "Collated"},
};

std::string describe_number(host::PrinterSetting setting, double value)
{
    for (const NamedValue& named : named_values) {
        if (named.setting == setting && named.value == value)
            return named.text;
    }
    using host::number_text;
    switch (setting) {
    case orientation:
    case paper_size: return "Information not available";
    case paper_length: return "Paper length: " + number_text(value / 10) + " millimeters";
    case paper_width: return "Paper width: " + number_text(value / 10) + " millimeters";
    case scale: return "Print scale: " + number_text(value);
    case copies: return "Print copies: " + number_text(value);
    case paper_source: return "Default input bin (automatically select)";
    case print_quality:
        return value > 0 ? "Print resolution: " + number_text(value) + " DPI" : "Unknown print resolution";
    case y_resolution: return "Y resolution: " + number_text(value) + " DPI";
    default: return unknown;
    }
}

std::string describe(int number, const Value& value)
{
    switch (number) {
    case qvprinterglobalcode::port: return "Printer port: " + value.text();
    case qvprinterglobalcode::comment: return "Printer comment: " + value.text();
    case qvprinterglobalcode::location: return "Printer location: " + value.text();
    default: return describe_number(static_cast<host::PrinterSetting>(number), value.number());
    }
}

void describe_by_name(qvprinterglobalcode& self, const host::Args& args)
{
    if (args.count() == 2)
        self.printerpropertydescription(args[1], args[2]);
    else
        self.printerpropertydescription(self.realproperty, self.realpropertynumber);
}

} // namespace

const host::ClassInfo& qvprinterglobalcode::info()
{
    using Self = qvprinterglobalcode;
    static const auto info = host::describe<Self, codebase>("qvprinterglobalcode")
                                 .property("realpropertydescription", &Self::realpropertydescription)
                                 .property("realproperty", &Self::realproperty)
                                 .property("realpropertynumber", &Self::realpropertynumber)
                                 .method("printerpropertydescription", describe_by_name);
    return info;
}

qvprinterglobalcode::qvprinterglobalcode()
{
    qvclass = "qvcode.qvprinterglobalcode";
    errorline = "Printer Global Code";
}

void qvprinterglobalcode::printerpropertydescription(const Value& propertyvalue, const Value& propertynumber)
{
    lasterrorcode = PRINTERS_ERROR_NO_ERROR;
    const int number = propertynumber.integer();
    const bool is_of_its_kind = number < port ? propertyvalue.is_number() : propertyvalue.is_text();
    if (number < 1 || propertynumber.number() > static_cast<int>(location) || !is_of_its_kind)
        return fail(PRINTERS_ERROR_INVALID_REAL_SETTINGS);
    realpropertydescription = propertynumber == number ? describe(number, propertyvalue) : unknown;
}

} // namespace classes
