// Byte sizes of the types in a memory structure. These are the 32-bit sizes, whatever the machine.
#pragma once

#include "nxl/constants/enumerator.h"

#define NXL_SIZES(X) \
    X(SIZEOF_filetime, 8) \
    X(SIZEOF_filetime_low, 4) \
    X(SIZEOF_filetime_high, 4) \
    X(SIZEOF_systemtime, 16) \
    X(SIZEOF_systemtime_year, 2) \
    X(SIZEOF_systemtime_month, 2) \
    X(SIZEOF_systemtime_dayofweek, 2) \
    X(SIZEOF_systemtime_day, 2) \
    X(SIZEOF_systemtime_hour, 2) \
    X(SIZEOF_systemtime_minute, 2) \
    X(SIZEOF_systemtime_second, 2) \
    X(SIZEOF_systemtime_millisecond, 2) \
    X(SIZEOF_int, 4) \
    X(SIZEOF_signed, 4) \
    X(SIZEOF_signedint, 4) \
    X(SIZEOF_unsignedint, 4) \
    X(SIZEOF_enum, 4) \
    X(SIZEOF_winproc, 4) \
    X(SIZEOF_callback, 4) \
    X(SIZEOF_int8, 1) \
    X(SIZEOF_int16, 2) \
    X(SIZEOF_int32, 4) \
    X(SIZEOF_int64, 8) \
    X(SIZEOF_longlong, 8) \
    X(SIZEOF_char, 1) \
    X(SIZEOF_unsignedchar, 1) \
    X(SIZEOF_signedchar, 1) \
    X(SIZEOF_short, 2) \
    X(SIZEOF_shortint, 2) \
    X(SIZEOF_signedshortint, 2) \
    X(SIZEOF_unsignedshort, 2) \
    X(SIZEOF_unsignedshortint, 2) \
    X(SIZEOF_long, 4) \
    X(SIZEOF_longint, 4) \
    X(SIZEOF_signedlongint, 4) \
    X(SIZEOF_unsignedlong, 4) \
    X(SIZEOF_unsignedlongint, 4) \
    X(SIZEOF_float, 4) \
    X(SIZEOF_double, 8) \
    X(SIZEOF_longdouble, 8) \
    X(SIZEOF_bool, 1) \
    X(SIZEOF_boolean, 1) \
    X(SIZEOF_byte, 1) \
    X(SIZEOF_dword, 4) \
    X(SIZEOF_colorref, 4) \
    X(SIZEOF_word, 2) \
    X(SIZEOF_atom, 2) \
    X(SIZEOF_pointer, 4) \
    X(SIZEOF_wparam, 4) \
    X(SIZEOF_pointerlong, 4) \
    X(SIZEOF_lparam, 4) \
    X(SIZEOF_pointershort, 4) \
    X(SIZEOF_handle, 4) \
    X(SIZEOF_hicon, 4) \
    X(SIZEOF_hfile, 4) \
    X(SIZEOF_hcursor, 4) \
    X(SIZEOF_enumrestypeoroc, 4) \
    X(SIZEOF_GpRectF, 16) \
    X(SIZEOF_GUID, 16)

enum : int { NXL_SIZES(NXL_ENUMERATOR) };
