// Truth values, outcomes and search orders of the application services.
#pragma once

#include "nxl/constants/enumerator.h"

#define NXL_APP_CONSTANTS(X) \
    X(APP_STATUS_OPERATION_SUCCESS, 1) \
    X(APP_STATUS_OPERATION_FAILURE, 0) \
    X(APP_TRUE, 1) \
    X(APP_FALSE, 0) \
    X(APP_ERROR_NO_ERROR, 0) \
    X(APP_ERROR_PARAMETER_COUNT, 1) \
    X(APP_ERROR_PARAMETER_ERROR, 2) \
    X(APP_ERROR_NOT_AN_ARRAY, 3) \
    X(APP_ERROR_API_ERROR, 4) \
    X(APP_FACS_XY_ORDER, 0) \
    X(APP_FACE_YX_ORDER, 1)

/// The code of a busy object, and the outcomes of a function that answers 1 or 0.
#define NXL_OPERATION_CONSTANTS(X) \
    X(IM_BUSY, 1) \
    X(OPERATION_SUCCESS, 1) \
    X(OPERATION_FAILURE, 0)

enum : int {
    NXL_APP_CONSTANTS(NXL_ENUMERATOR)
    NXL_OPERATION_CONSTANTS(NXL_ENUMERATOR)
};
