#pragma once

#include "classes/qvbaseclasses/codebase.h"

namespace classes {

/// The base of the classes that call the operating system.
class win32base : public codebase {
    PUBLISHED_CLASS
public:
    win32base() { qvclass = "codebase.win32base"; }

    host::Value lastwin32error;
    /// Fetches the system's last error code into lastwin32error.
    host::Value getlastwin32error();
};

/// The base of the memory structures.
class structbase : public win32base {
    PUBLISHED_CLASS
public:
    structbase() { qvclass = "win32base.structbase"; }
};

} // namespace classes
