// Status codes of the functions that split texts. Success is 4, not 0.
#pragma once

#include "nxl/constants/enumerator.h"

#define NXL_BURST_CONSTANTS(X) \
    X(BS_ERROR_NO_ERROR, 4) \
    X(BS_ERROR_THREAD_IN_USE, 5) \
    X(BS_ERROR_PARAMETER_COUNT, 6) \
    X(BS_ERROR_PARAMETER_ERROR, 7) \
    X(BS_ERROR_API_ERROR, 8) \
    X(BS_ERRPR_NXL_ERROR, 9) \
    X(BS_ERRPR_UNABLE_TO_ALLOCATE, 10) \
    X(BS_CALLBACK_NONE, 0) \
    X(BS_CALLBACK_STATUSBAR, 1) \
    X(BS_CALLBACK_OBJECTSTRING, 2) \
    X(BS_CALLBACK_OBJECTDATA, 3)

enum : int { NXL_BURST_CONSTANTS(NXL_ENUMERATOR) };
