#pragma once

#include "classes/gdiplus/gdiobject.h"

namespace classes {

/// An opaque colour in its several forms; black at first. It has no native object.
class gdicolor : public gdiobject {
    PUBLISHED_CLASS
public:
    gdicolor() { qvclass = "gdibase.gdicolor"; }

    /// Red in bits 16 to 23.
    uint32_t combined_rgb() const { return rgb_; }
    void combined_rgb_assign(uint32_t rgb);

    /// Reads with alpha 255, whatever alpha was written.
    uint32_t combined_argb() const { return rgb_ | 0xFF000000; }
    void combined_argb_assign(uint32_t argb) { combined_rgb_assign(argb); }

    /// As a host colour, red in the lowest byte.
    uint32_t combined_rgb_hstpro() const { return rgb_transpose(rgb_); }
    void combined_rgb_hstpro_assign(uint32_t colour) { combined_rgb_assign(rgb_transpose(colour)); }

    int channel_red() const { return rgb_ >> 16 & 0xFF; }
    int channel_green() const { return rgb_ >> 8 & 0xFF; }
    int channel_blue() const { return rgb_ & 0xFF; }

private:
    uint32_t rgb_ = 0;
};

} // namespace classes
