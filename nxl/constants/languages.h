// The halves of a language id; NLS_MakeLangID joins them.
#pragma once

#include "nxl/constants/enumerator.h"

#define NXL_LANGUAGES(X) \
    X(NLS_LANG_NEUTRAL, 0) \
    X(NLS_LANG_INVARIANT, 127) \
    X(NLS_SUBLANG_NEUTRAL, 0) \
    X(NLS_SUBLANG_DEFAULT, 1) \
    X(NLS_SUBLANG_SYS_DEFAULT, 2)

enum : int { NXL_LANGUAGES(NXL_ENUMERATOR) };
