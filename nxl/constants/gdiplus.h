// Errors, statuses and the other drawing constants that belong to no GDI+ enumeration.
#pragma once

#include "nxl/constants/enumerator.h"

/// What the drawing classes and the rendering engine leave in lasterrorcode. Two script errors share 24.
#define NXL_GDIPLUS_ERRORS(X) \
    X(GDIPLUS_ERROR_NO_ERROR, 0) \
    X(GDIPLUS_ERROR_PARAMETER_COUNT, 1) \
    X(GDIPLUS_ERROR_PARAMETER_ERROR, 2) \
    X(GDIPLUS_ERROR_OBJECT_NOT_READY, 3) \
    X(GDIPLUS_ERROR_NXL_ERROR, 4) \
    X(GDIPLUS_ERROR_READ_ONLY_PROPERTY, 5) \
    X(GDIPLUS_ERROR_TABLE_NOT_READY, 6) \
    X(GDIPLUS_ERROR_DATA_TYPE_ERROR, 7) \
    X(GDIPLUS_ERROR_RANGE_ERROR, 8) \
    X(GDIPLUS_ERROR_CANNOT_CREATE, 9) \
    X(GDIPLUS_ERROR_CANNOT_CLONE, 10) \
    X(GDIPLUS_ERROR_CANNOT_UNCREATE, 11) \
    X(GDIPLUS_ERROR_GDIPLUS_ERROR, 12) \
    X(GDIPLUS_ERROR_NOT_OWNER, 13) \
    X(GDIPLUS_ERROR_NO_CONTENT, 14) \
    X(GDIPLUS_ERROR_MEMORY_NOT_ALLOCATED, 15) \
    X(GDIPLUS_ERROR_MEMORY_ALREADY_ALLOCATED, 16) \
    X(GDIPLUS_ERROR_FUNCTION_NOT_SUPPORTED, 17) \
    X(GDIPLUS_ERROR_NOT_IMPLEMENTED, 18) \
    X(GDIPLUS_ERROR_NOT_AN_OBJECT, 19, 20) \
    X(GDIPLUS_ERROR_INCORRECT_OBJECT, 20) \
    X(GDIPLUS_ERROR_PIXELFORMAT_ERROR, 21) \
    X(GDIPLUS_ERROR_OBJECT_ALREADY_EXISTS, 22) \
    X(GDIPLUS_ERROR_SCRIPT_STRING_ERROR, 23) \
    X(GDIPLUS_ERROR_SCRIPT_CONTENT_ERROR, 24) \
    X(GDIPLUS_ERROR_SCRIPT_INTERNAL_ERROR, 24) \
    X(GDIPLUS_ERROR_SCRIPT_NAME_ERROR, 25)

/// What a GDI+ call answers. 10, 12 and 18 have no published name.
#define NXL_GDIPLUS_STATUSES(X) \
    X(GDIPLUS_Status_OK, 0) \
    X(GDIPLUS_Status_GenericError, 1) \
    X(GDIPLUS_Status_ParameterError, 2) \
    X(GDIPLUS_Status_OutOfMemory, 3) \
    X(GDIPLUS_Status_ObjectBusy, 4) \
    X(GDIPLUS_Status_InsufficientBuffer, 5) \
    X(GDIPLUS_Status_NotImplemented, 6) \
    X(GDIPLUS_Status_Win32Error, 7) \
    X(GDIPLUS_Status_WrongState, 8) \
    X(GDIPLUS_Status_Aborted, 9) \
    X(GDIPLUS_Status_ValueOverflow, 11) \
    X(GDIPLUS_Status_UnknownImageFormat, 13) \
    X(GDIPLUS_Status_FontFamilyNotFound, 14) \
    X(GDIPLUS_Status_FontStyleNotFound, 15) \
    X(GDIPLUS_Status_NotTrueTypeFont, 16) \
    X(GDIPLUS_Status_UnsupportedGdiplusVersion, 17) \
    X(GDIPLUS_Status_PropertyNotFound, 19) \
    X(GDIPLUS_Status_PropertyNotSupported, 20)

/// A bit for each property of a pen.
#define NXL_GDIPLUS_PEN_MASKS(X) \
    X(GDIPLUS_PENMASK_ALIGNMENT, 1) \
    X(GDIPLUS_PENMASK_DASHCAP, 2) \
    X(GDIPLUS_PENMASK_DASHOFFSET, 4) \
    X(GDIPLUS_PENMASK_DASHSTYLE, 8) \
    X(GDIPLUS_PENMASK_DRAWINGUNIT, 16) \
    X(GDIPLUS_PENMASK_ENDCAP, 32) \
    X(GDIPLUS_PENMASK_FILLBRUSH, 64) \
    X(GDIPLUS_PENMASK_LINEJOIN, 128) \
    X(GDIPLUS_PENMASK_MITERLIMIT, 256) \
    X(GDIPLUS_PENMASK_PENCOLOR, 512) \
    X(GDIPLUS_PENMASK_PENWIDTH, 1024) \
    X(GDIPLUS_PENMASK_STARTCAP, 2048)

/// The room for a face name, its terminator included.
#define NXL_GDIPLUS_FONT_LIMITS(X) \
    X(GDIPLUS_FontFamilyLFFACESIZE, 32)

/// Both orientations are 0, and callers may rely on that.
#define NXL_GDIPLUS_OUTPUT_CONSTANTS(X) \
    X(GDIPLUS_GenericFontFamily_Serif, 1) \
    X(GDIPLUS_GenericFontFamily_SansSerif, 2) \
    X(GDIPLUS_GenericFontFamily_Monospace, 3) \
    X(GDIPLUS_Output_Orientation_Portrait, 0) \
    X(GDIPLUS_Output_Orientation_Landscape, 0)

#define NXL_GDIPLUS_RECTANGLE_CONTEXTS(X) \
    X(GDIPLUS_Rectangle_Context_Size, -1) \
    X(GDIPLUS_Rectangle_Context_Unused, 0) \
    X(GDIPLUS_Rectangle_Context_Rect, 1)

enum : int {
    NXL_GDIPLUS_ERRORS(NXL_ENUMERATOR)
    NXL_GDIPLUS_STATUSES(NXL_ENUMERATOR)
    NXL_GDIPLUS_PEN_MASKS(NXL_ENUMERATOR)
    NXL_GDIPLUS_FONT_LIMITS(NXL_ENUMERATOR)
    NXL_GDIPLUS_OUTPUT_CONSTANTS(NXL_ENUMERATOR)
    NXL_GDIPLUS_RECTANGLE_CONTEXTS(NXL_ENUMERATOR)
};
