#pragma once

#include "classes/qvbaseclasses/codebase.h"

namespace classes {

/// Describes a printer's setting in words.
class qvprinterglobalcode : public codebase {
    PUBLISHED_CLASS
public:
    /// The settings that are texts. Their numbers go on from those of host::PrinterSetting.
    enum TextSetting { port = 14, comment, location };

    qvprinterglobalcode();

    /// Of the last call that succeeded.
    host::Value realpropertydescription;
    /// What a call by name describes unless it has two arguments.
    host::Value realproperty;
    host::Value realpropertynumber;

    /// Refuses a number outside 1 to 16, and a value that is not of the setting's kind.
    void printerpropertydescription(const host::Value& propertyvalue, const host::Value& propertynumber);
};

} // namespace classes
