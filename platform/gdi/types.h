// What every drawing call shares. Objects cross as handles, and a call answers a status: a dead handle, a handle of
// another kind, a number that is not finite and a value outside its enumeration are GDIPLUS_Status_ParameterError, and
// change nothing. Enumeration values are the GDIPLUS_ constants.
#pragma once

#include "nxl/constants/gdiplus.h"
#include "nxl/constants/gdiplus_enumerations.h"
#include "platform/system/handles.h"

#include <cstdint>

namespace gdi {

using platform::Handle;

/// One of the GDIPLUS_Status_ constants.
using Status = int;

/// Alpha in the highest byte, then red, green and blue.
using Argb = std::uint32_t;

/// A call's answer. After a failure the value is 0 or empty.
template<class T>
struct Result {
    Status status = GDIPLUS_Status_OK;
    T value = {};

    bool ok() const { return status == GDIPLUS_Status_OK; }
};

struct Point {
    double x = 0;
    double y = 0;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
};

/// In pixels.
struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

/// Dots per inch of a window and of a new bitmap.
inline constexpr double screen_resolution = 96;

} // namespace gdi
