// A white bitmap to draw on in black, and ways to ask where the ink is.
#pragma once

#include "platform/gdi/brush.h"
#include "platform/gdi/font.h"
#include "platform/gdi/graphics.h"
#include "platform/gdi/image.h"
#include "platform/gdi/objects.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/string_format.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace gdi {

inline constexpr Argb black = 0xFF000000;
inline constexpr Argb white = 0xFFFFFFFF;
inline constexpr Status ok = GDIPLUS_Status_OK;
inline constexpr Status refused = GDIPLUS_Status_ParameterError;
inline constexpr double not_a_number = std::numeric_limits<double>::quiet_NaN();

/// The pixels that are not white: their bounds, the last column and row included, their number, and how many of them
/// are not black either.
struct Ink {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int count = 0;
    int grey = 0;

    /// Solid black all over.
    static Ink block(int left, int top, int right, int bottom)
    {
        return {left, top, right, bottom, (right - left + 1) * (bottom - top + 1)};
    }

    bool operator==(const Ink&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const Ink& ink)
    {
        return out << ink.count << " pixels, " << ink.grey << " grey, from (" << ink.left << ", " << ink.top << ") to ("
                   << ink.right << ", " << ink.bottom << ")";
    }
};

class Sheet {
public:
    explicit Sheet(Size size = {100, 100})
        : size(size),
          image(create_bitmap(size).value),
          graphics(create_graphics_from_image(image).value),
          brush(create_solid_brush(black).value),
          pen(create_pen(black, 1, GDIPLUS_Unit_UnitPixel).value),
          format(create_string_format().value)
    {
        clear(graphics, white);
    }

    Sheet(const Sheet&) = delete;

    ~Sheet()
    {
        destroy(Kind::graphics, graphics);
        destroy(Kind::image, image);
    }

    Argb at(int x, int y) const { return pixel(image, x, y).value; }

    /// Leaves the sheet white again.
    Ink take_ink() const
    {
        Ink ink{size.width, size.height};
        for (int y = 0; y < size.height; ++y)
            for (int x = 0; x < size.width; ++x)
                if (const Argb colour = at(x, y); colour != white)
                    ink = {std::min(ink.left, x), std::min(ink.top, y),        std::max(ink.right, x), y,
                           ink.count + 1,         ink.grey + (colour != black)};
        clear(graphics, white);
        return ink.count ? ink : Ink{};
    }

    const Size size;
    const Handle image;
    const Handle graphics;
    const Handle brush;
    const Handle pen;
    const Handle format;
};

} // namespace gdi
