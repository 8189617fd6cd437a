// The objects behind the handles.
#pragma once

#include "platform/gdi/graphics.h"
#include "platform/gdi/image.h"
#include "platform/gdi/internal/settings.h"
#include "platform/gdi/pen.h"
#include "platform/gdi/string_format.h"

#include <memory>
#include <string>
#include <vector>

namespace gdi {

using platform::add_handle;
using platform::find_handle;

struct Family;
class Surface;

struct Brush {
    Argb colour;
};

struct Pen {
    // Colours pass through the settings as doubles, which hold any 32-bit value exactly.
    Settings<PenSetting> settings;
    int unit;
    std::vector<float> compound;

    Argb colour() const { return static_cast<Argb>(settings[PenSetting::colour]); }
};

struct FontFamily {
    // Points into the list behind families(), which owns it.
    const Family* family;
};

struct Font {
    const Family* family;
    // Counted in the unit below, so it is not a pixel size by itself.
    double size;
    int style;
    int unit;
};

struct StringFormat {
    Settings<FormatSetting> settings;
    DigitSubstitution digits;

    // True when at least one of the given bits is set.
    bool has(int flag) const { return settings.whole(FormatSetting::flags) & flag; }
};

struct Image {
    Settings<ImageSetting> settings;
    // Shared ownership: the pixels last until the final holder lets go, even if the image goes
    // first.
    std::shared_ptr<Surface> surface;
};

/// Draws on an image's surface or on a window, whichever it has.
struct Graphics {
    Settings<GraphicsSetting> settings;
    std::shared_ptr<Surface> surface;
    Handle window = 0;
};

struct DeviceContext {
    double resolution;
    std::string font_family;
    double font_points;
};

} // namespace gdi
