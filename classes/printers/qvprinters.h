#pragma once

#include "classes/printers/qvoneprinter.h"
#include "classes/qvinvisiblecontrols/qvinvcollection.h"

namespace classes {

/// The printers that the machine had when this was created. The codes are those of PRINTERS_.
class qvprinters : public qvprintersbase {
    PUBLISHED_CLASS
public:
    qvprinters();

    qvinvcollection& printerscollection = add<qvinvcollection>("printerscollection");

    size_t numprinters() const { return printerscollection.count(); }
    /// Joined by commas.
    std::string printernamestring();
    /// Without printers the variable stays as it was.
    void printernamearray(host::Value& namearray);
    /// The position, from 1; 0 when no printer has the name. Case is ignored.
    size_t printerbyname(std::string_view thename);

    /// A setting by a fragment of its name; 0 on failure. Here the case of the printer's name counts.
    host::Value printerproperty(std::string_view theprinter, std::string_view theproperty);
    std::string printerpropertyasstring(std::string_view theprinter, std::string_view theproperty);

    // A printer, given by name or position, has at most one device context. It lives until it is deleted here.
    int dc_createdc(const host::Value& theprinter);
    int dc_getdc(const host::Value& theprinter);
    void dc_deletedc(const host::Value& theprinter);
    void dc_deletedc_all();

protected:
    void Init() override;

private:
    /// Null when the collection has no printer there.
    qvoneprinter* printer_at(size_t position) const;
    // Both set the code either way.
    std::vector<qvoneprinter*> all_printers();
    qvoneprinter* select(const host::Value& theprinter);

    void delete_context(qvoneprinter& printer);
};

} // namespace classes
