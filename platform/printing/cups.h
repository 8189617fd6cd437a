// The calls of libcups that this layer makes.
#pragma once

#include "platform/system/late_library.h"

#include <cups/cups.h>

namespace platform {

struct Cups : LateLibrary {
    PENWICK_LATE_FUNCTION(cupsDoRequest);
    PENWICK_LATE_FUNCTION(cupsEncryption);
    PENWICK_LATE_FUNCTION(cupsFreeOptions);
    PENWICK_LATE_FUNCTION(cupsGetFd);
    PENWICK_LATE_FUNCTION(cupsParseOptions);
    PENWICK_LATE_FUNCTION(cupsServer);
    PENWICK_LATE_FUNCTION(cupsSetPasswordCB2);
    PENWICK_LATE_FUNCTION(cupsSetServer);
    PENWICK_LATE_FUNCTION(httpClose);
    PENWICK_LATE_FUNCTION(httpConnect2);
    PENWICK_LATE_FUNCTION(httpGetFd);
    PENWICK_LATE_FUNCTION(httpSetTimeout);
    PENWICK_LATE_FUNCTION(ippAddInteger);
    PENWICK_LATE_FUNCTION(ippAddString);
    PENWICK_LATE_FUNCTION(ippAddStrings);
    PENWICK_LATE_FUNCTION(ippAttributeString);
    PENWICK_LATE_FUNCTION(ippDelete);
    PENWICK_LATE_FUNCTION(ippFirstAttribute);
    PENWICK_LATE_FUNCTION(ippGetCollection);
    PENWICK_LATE_FUNCTION(ippGetGroupTag);
    PENWICK_LATE_FUNCTION(ippGetName);
    PENWICK_LATE_FUNCTION(ippGetString);
    PENWICK_LATE_FUNCTION(ippNewRequest);
    PENWICK_LATE_FUNCTION(ippNextAttribute);
    PENWICK_LATE_FUNCTION(ippPort);
    PENWICK_LATE_FUNCTION(pwgMediaForLegacy);
    PENWICK_LATE_FUNCTION(pwgMediaForPPD);
    PENWICK_LATE_FUNCTION(pwgMediaForPWG);
};

/// Null on a machine without the library.
inline const Cups* cups()
{
    return Cups::load<Cups>("libcups.so.2");
}

} // namespace platform
