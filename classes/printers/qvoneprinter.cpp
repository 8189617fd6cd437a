/*
 * Holds one printer's settings and answers for them by property or by a fragment of a name.
 * Numeric settings are driven by the table from numeric_settings(), which supplies their ranges,
 * defaults and names, while the values lie in numbers_. Texts have members of their own. become()
 * and getprinterinfo() fill the object from the host, and settodefault() steps in when the host
 * knows nothing of the printer. Reads and writes report through lasterrorcode, so a caller has to
 * look at it before the next access replaces it.
 */
#include "classes/printers/qvoneprinter.h"

#include "host/core/value_text.h"
#include "nxl/constants/class_errors.h"

namespace classes {

using host::PrinterSetting;
using host::Value;

namespace {

// Setting numbers start at 1 and the array at 0, so setting 1 lies in slot 0. A number of 0 would
// wrap round to a huge index.
size_t index_of(const NumericSetting& setting)
{
    return static_cast<size_t>(setting.number) - 1;
}

} // namespace

const host::ClassInfo& qvoneprinter::info()
{
    using Self = qvoneprinter;
    static const auto info = [] {
        const Refusal warning{PRINTERS_WARNING_PROPERTY_ERROR, PRINTERS_WARNING_PROPERTY_ERROR};
        auto table = host::describe<Self, qvprintersbase>("qvoneprinter");
        // The accessors keep a reference to the setting, so the elements of numeric_settings()
        // have to live as long as this static table.
        for (const NumericSetting& setting : numeric_settings()) {
            table.property(
                setting.property, [&setting](Self& self) { return self.read(setting); },
                [&setting](Self& self, double number) { self.write(setting, number); }, warning);
        }
        // The member pointer is captured by value, because the parameter is gone when the
        // accessors run.
        const auto text_setting = [&](std::string_view property, std::string Self::*stored) {
            table.property(
                property, [stored](Self& self) { return self.read_text(self.*stored); },
                [stored](Self& self, std::string_view text) { self.write_text(self.*stored, text); }, warning);
        };
        text_setting("ptr_driver", &Self::driver_);
        text_setting("ptr_comment", &Self::comment_);
        text_setting("ptr_location", &Self::location_);
        return table
            .property("ptr_name", &Self::ptr_name, &Self::ptr_name_assign,
                      Refusal{PRINTERS_NAME_NOT_SET, PRINTERS_NAME_NOT_SET})
            .property("ptr_port", &Self::ptr_port)
            .property("realpropertynumber", &Self::realpropertynumber)
            .property("realpropertyname", &Self::realpropertyname)
            .property("realproperty", &Self::realproperty)
            .property("realpropertystring", &Self::realpropertystring)
            .property("realpropertyasdescription", &Self::realpropertyasdescription)
            .property("device_context", &Self::device_context)
            .property("imset", &Self::imset)
            .stored({"myname"}, false)
            .method("printerproperty", [](Self& self, const host::Args& args) { self.printerproperty(args[1].text()); })
            .method("getprinterinfo", &Self::getprinterinfo)
            .method("refresh", &Self::getprinterinfo)
            .method("settodefault", &Self::settodefault);
    }();
    return info;
}

qvoneprinter::qvoneprinter()
{
    qvclass = "qvprinters.qvoneprinter";
    errorline = "In QOnePrinter";
}

void qvoneprinter::Init()
{
    // The defaults are in place before the base class runs its own Init().
    setbusyoff();
    settodefault();
    qvprintersbase::Init();
}

// Single settings

bool qvoneprinter::accepts(bool is_sound)
{
    lasterrorcode = is_sound ? PRINTERS_ERROR_NO_ERROR : PRINTERS_WARNING_PROPERTY_ERROR;
    return is_sound;
}

double qvoneprinter::read(const NumericSetting& setting)
{
    // The range is tested again on reading, so a stored number outside it counts as unset and
    // gives the fallback.
    const auto& stored = numbers_[index_of(setting)];
    lasterrorcode = PRINTERS_ERROR_NO_ERROR;
    return stored && setting.range(*stored) ? *stored : fail(PRINTERS_WARNING_PROPERTY_ERROR, setting.fallback);
}

bool qvoneprinter::write(const NumericSetting& setting, double number)
{
    // A refused number leaves the stored one as it was.
    if (!accepts(setting.writable(number)))
        return false;
    numbers_[index_of(setting)] = number;
    return true;
}

std::string qvoneprinter::read_text(const std::string& stored)
{
    // An unset text still comes back, as an empty one, but with the warning code.
    accepts(!stored.empty());
    return stored;
}

void qvoneprinter::write_text(std::string& stored, std::string_view text)
{
    // Blank text is refused and does not clear the old one.
    if (accepts(!host::is_blank(text)))
        stored = text;
}

// With a blank name, or no printers installed at all, the old name stays. Otherwise the new one is
// stored, listed or not. The settings still belong to the former printer until getprinterinfo() is
// called.
void qvoneprinter::ptr_name_assign(std::string_view printer)
{
    if (host::is_blank(printer))
        return fail(PRINTERS_NAME_NOT_SET);
    const auto installed = host::installed_printers();
    if (installed.empty())
        return fail(PRINTERS_NO_PRINTERS_FOUND);

    const bool is_listed =
        std::ranges::any_of(installed, [&](const auto& row) { return host::same_name(row.name, printer); });
    lasterrorcode = is_listed ? PRINTERS_ERROR_NO_ERROR : PRINTERS_PRINTER_NOT_FOUND_IN_LIST;
    name_ = printer;
}

// All settings at once

void qvoneprinter::become(const host::Printer& printer)
{
    // Name and port are taken as they are, while write_text() passes over blanks, so a row without
    // a comment keeps the former one. The name has to be set before getprinterinfo(), which looks
    // the printer up by it.
    name_ = printer.name;
    ptr_port = printer.port;
    write_text(driver_, printer.driver);
    write_text(comment_, printer.comment);
    write_text(location_, printer.location);
    getprinterinfo();
}

void qvoneprinter::getprinterinfo()
{
    if (name_.empty())
        return fail(PRINTERS_NAME_NOT_SET);
    if (const auto information = host::printer_information(name_))
        take_settings(*information);
    else
        settodefault();
}

/// Stops at the first setting that is refused, unless that is the paper's length.
void qvoneprinter::take_settings(const host::PrinterInformation& information)
{
    const int paper = information[PrinterSetting::paper_size];
    // A paper known by its number needs no measurements, so width and length are skipped and keep
    // what they held. With a paper number of 0 both are tried.
    const bool paper_has_number = paper >= 1 && paper <= host::last_paper_size;
    for (const NumericSetting& setting : numeric_settings()) {
        const bool is_length = setting.number == PrinterSetting::paper_length;
        if (paper_has_number && (is_length || setting.number == PrinterSetting::paper_width))
            continue;
        // After a refusal the remaining settings keep their former values and the warning code
        // stands. A refused length is passed over, and the next write sets the code anew.
        if (!write(setting, information[setting.number]) && !is_length)
            return;
    }
}

// Name, port and the other texts are left alone. The code is cleared last, since each write() sets
// it.
void qvoneprinter::settodefault()
{
    for (const NumericSetting& setting : numeric_settings())
        write(setting, setting.initial);
    realproperty = 0;
    realpropertyname = "";
    imset = false;
    device_context = 0;
    lasterrorcode = PRINTERS_ERROR_NO_ERROR;
}

// Looking a setting up

void qvoneprinter::printerproperty(std::string_view propertyname)
{
    // Cleared before the search, because look_up() sets the code when a read falls back or no name
    // matches.
    lasterrorcode = PRINTERS_ERROR_NO_ERROR;
    const Found found = look_up(propertyname);
    realpropertynumber = found.number;
    realpropertyname = found.name;
    realproperty = found.value;
    // Number 0 means that nothing was found. The text is then empty, so that the value 0 does not
    // appear as "0".
    realpropertystring = found.number != 0 ? host::value_text(found.value) : "";
    realpropertyasdescription = found.description;
}

// The caller's text has to contain the fragment, not the reverse: "PrinterDriver" is lowered and
// holds "driv". The first match wins, with the numeric settings tried before the texts, so a text
// with both "port" and "driv" in it can never answer the driver.
qvoneprinter::Found qvoneprinter::look_up(std::string_view propertyname)
{
    const auto names = [wanted = host::lower(propertyname)](std::string_view fragment) {
        return host::contains(wanted, fragment);
    };
    // Takes two numbers because the one reported and the one under which the description is looked
    // up are given separately for the texts. For numeric settings they are the same.
    const auto described = [this](int number, std::string_view setting_name, const Value& content, int described_as) {
        return Found{number, setting_name, content, description(content, described_as)};
    };

    for (const NumericSetting& setting : numeric_settings()) {
        const int number = static_cast<int>(setting.number);
        if (names(setting.fragment))
            return described(number, setting.name, read(setting), number);
    }
    if (names("port"))
        return described(14, "printerport", ptr_port, qvprinterglobalcode::port);
    // The driver's text serves as its own description.
    if (names("driv"))
        return {15, "printerdriver", read_text(driver_), driver_};
    if (names("comm"))
        return described(16, "printercomment", read_text(comment_), qvprinterglobalcode::comment);
    if (names("loc"))
        return described(17, "location", read_text(location_), qvprinterglobalcode::location);
    return fail(PRINTERS_ERROR_PROPERTY_NAME_NOT_FOUND, described(0, "", 0, 0));
}

std::string qvoneprinter::description(const Value& content, int number)
{
    Qvprinterglobalcode1.printerpropertydescription(content, number);
    // The helper has a code of its own, so a missing description does not disturb the code that
    // the read has set in this object.
    const bool is_described = Qvprinterglobalcode1.lasterrorcode == PRINTERS_ERROR_NO_ERROR;
    return is_described ? Qvprinterglobalcode1.realpropertydescription.text() : "";
}

} // namespace classes
