// The calls of libcups that this layer makes. The library brings some thirty others with it and few runs ever ask for
// a printer, so it is loaded on first use rather than linked.
#pragma once

#include <cups/cups.h>

#define PENWICK_CUPS_FUNCTIONS(X) \
    X(cupsDoRequest) \
    X(cupsEncryption) \
    X(cupsServer) \
    X(cupsSetPasswordCB2) \
    X(cupsSetServer) \
    X(httpClose) \
    X(httpConnect2) \
    X(httpSetTimeout) \
    X(ippAddInteger) \
    X(ippAddString) \
    X(ippAddStrings) \
    X(ippAttributeString) \
    X(ippDelete) \
    X(ippFirstAttribute) \
    X(ippGetCollection) \
    X(ippGetGroupTag) \
    X(ippGetName) \
    X(ippGetString) \
    X(ippNewRequest) \
    X(ippNextAttribute) \
    X(ippPort) \
    X(pwgMediaForLegacy) \
    X(pwgMediaForPPD) \
    X(pwgMediaForPWG)

namespace platform {

struct Cups {
#define PENWICK_CUPS_POINTER(name) decltype(&::name) name;
    PENWICK_CUPS_FUNCTIONS(PENWICK_CUPS_POINTER)
#undef PENWICK_CUPS_POINTER
};

/// Null on a machine without the library.
const Cups* cups();

} // namespace platform
