// The BMP file format.
#pragma once

#include "platform/system/file_replacement.h"

#include <QImage>

namespace gdi {

/// Writes premultiplied pixels as 24 bits each, which shows them over black. Needs memory for a few rows only.
void write_bmp(platform::FileReplacement&, const QImage&, QSize dots_per_metre);

} // namespace gdi
