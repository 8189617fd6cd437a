// The code bases that have no behaviour of their own.
#pragma once

#include "classes/qvbaseclasses/codebase.h"
#include "classes/qvbaseclasses/empty_base.h"

namespace classes {

using qvprintersbase = EmptyBase<"qvprintersbase", codebase>;
using win32datetimebase = EmptyBase<"win32datetimebase", codebase>;
using qvinet = EmptyBase<"qvinet", codebase>;
using chapterbase = EmptyBase<"chapterbase", codebase>;
using incdecbase = EmptyBase<"incdecbase", codebase>;

class recordsbase : public codebase {
    PUBLISHED_CLASS
public:
    recordsbase() { qvclass = "qvbase.recordsbase"; }
};

class appbase : public codebase {
    PUBLISHED_CLASS
};

} // namespace classes
