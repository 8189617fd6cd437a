/*
 * Ties each graphics setting's script name to the gdigraphics member that holds it and to the
 * texts for its row. Code that walks the table can handle the nine settings alike, with no branch
 * for each.
 */
#pragma once

#include "classes/gdiplus/gdigraphics.h"

#include <array>

namespace forms {

/// A row of the settings page. The form has the methods get_<name> and set_<name> for it.
struct GraphicsSetting {
    const char* name;
    // Names a member but no object: a gdigraphics is needed to reach the setting, as in
    // graphics.*row.property.
    classes::gdiobject::Setting classes::gdigraphics::*property;
    const char* caption;
    const char* help;
};

// BasicTestControls::settings follows this order, so moving a row here moves its pair of boxes.
inline constexpr auto graphics_settings = std::to_array<GraphicsSetting>({
    {"compositingmode", &classes::gdigraphics::gdi_compositingmode, " Compos.Mode", "Compositing Mode"},
    {"compositingquality", &classes::gdigraphics::gdi_compositingquality, " Compos. Qual.", "Compositing Quality"},
    {"interpolationmode", &classes::gdigraphics::gdi_interpolationmode, "  Interpl. Mode", "Interpolation Mode"},
    {"pagescale", &classes::gdigraphics::gdi_pagescale, "    Page Scale", "Page Scale"},
    {"pageunit", &classes::gdigraphics::gdi_pageunit, "    Page Unit", "Page Unit"},
    {"pixeloffsetmode", &classes::gdigraphics::gdi_pixeloffsetmode, "  Px Ofst Mode", "Pixel Offset Mode"},
    {"smoothingmode", &classes::gdigraphics::gdi_smoothingmode, "  Smooth Mode", "Smoothing Mode"},
    {"textcontrast", &classes::gdigraphics::gdi_textcontrast, "  Text Contrast", "Text Contrast"},
    {"textrenderinghint", &classes::gdigraphics::gdi_textrenderinghint, "   Text Render", "Text Rendering Hint"},
});

} // namespace forms
