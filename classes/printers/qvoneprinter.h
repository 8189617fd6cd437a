#pragma once

#include "classes/printers/settings.h"
#include "classes/qvbaseclasses/code_bases.h"
#include "classes/qvcode/qvprinterglobalcode.h"

namespace classes {

/// One printer's settings. A write outside a setting's range is refused, and a read of an unset one gives a fallback,
/// both with PRINTERS_WARNING_PROPERTY_ERROR.
class qvoneprinter : public qvprintersbase {
    PUBLISHED_CLASS
public:
    qvoneprinter();

    qvprinterglobalcode& Qvprinterglobalcode1 = add<qvprinterglobalcode>("Qvprinterglobalcode1");

    std::string ptr_name() { return read_text(name_); }
    /// A name that the host's list lacks is stored all the same, with a code.
    void ptr_name_assign(std::string_view printer);
    /// Takes the five texts of a row of the host's list, and then the printer's settings.
    void become(const host::Printer& printer);

    /// Reads the settings from the host. A printer that is gone gets the defaults.
    void getprinterinfo();
    void settodefault();

    /// Looks a setting up by a text that holds a fragment of its name, into the five properties below.
    void printerproperty(std::string_view propertyname);
    host::Value realpropertynumber;
    host::Value realpropertyname;
    host::Value realproperty;
    host::Value realpropertystring;
    host::Value realpropertyasdescription;

    host::Value ptr_port;
    host::Value imset;
    /// 0 for none. qvprinters creates and deletes it.
    int device_context = 0;

protected:
    void Init() override;

private:
    struct Found {
        int number = 0;
        std::string_view name;
        host::Value value = 0;
        std::string description;
    };

    /// Sets the code either way.
    bool accepts(bool is_sound);
    double read(const NumericSetting& setting);
    bool write(const NumericSetting& setting, double number);
    std::string read_text(const std::string& stored);
    void write_text(std::string& stored, std::string_view text);

    void take_settings(const host::PrinterInformation& information);
    Found look_up(std::string_view propertyname);
    /// Empty when the setting has no description for such a value.
    std::string description(const host::Value& content, int number);

    std::array<std::optional<double>, host::printer_setting_count> numbers_;
    // Empty while unset.
    std::string name_;
    std::string driver_;
    std::string comment_;
    std::string location_;
};

} // namespace classes
