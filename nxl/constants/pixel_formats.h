// Pixel formats: an index in bits 0 to 7, the bits of a pixel in bits 8 to 15, and flags above them.
#pragma once

#include "nxl/constants/enumerator.h"

#define NXL_PIXEL_FORMATS(X) \
    X(GDIPLUS_PixelFormat_AlphaShift, 24) \
    X(GDIPLUS_PixelFormat_RedShift, 16) \
    X(GDIPLUS_PixelFormat_GreenShift, 8) \
    X(GDIPLUS_PixelFormat_BlueShift, 0) \
    X(GDIPLUS_PixelFormat_AlphaMask, -16777216) \
    X(GDIPLUS_PixelFormat_PixelFormatIndexed, 65536) \
    X(GDIPLUS_PixelFormat_PixelFormatGDI, 131072) \
    X(GDIPLUS_PixelFormat_PixelFormatAlpha, 262144) \
    X(GDIPLUS_PixelFormat_PixelFormatExtended, 1048576) \
    X(GDIPLUS_PixelFormat_PixelFormatCanonical, 2097152) \
    X(GDIPLUS_PixelFormat_PixelFormatUndefined, 0) \
    X(GDIPLUS_PixelFormat_PixelFormatDontCare, 0) \
    X(GDIPLUS_PixelFormat_PixelFormat1BppIndexed, 196865) \
    X(GDIPLUS_PixelFormat_PixelFormat4BppIndexed, 197634) \
    X(GDIPLUS_PixelFormat_PixelFormat8BppIndexed, 198659) \
    X(GDIPLUS_PixelFormat_PixelFormat16BppGrayscale, 1052676) \
    X(GDIPLUS_PixelFormat_PixelFormat16BppRGB555, 135173) \
    X(GDIPLUS_PixelFormat_PixelFormat16BppRGB565, 135174) \
    X(GDIPLUS_PixelFormat_PixelFormat16BppARGB1555, 397319) \
    X(GDIPLUS_PixelFormat_PixelFormat24BppRGB, 137224) \
    X(GDIPLUS_PixelFormat_PixelFormat32BppRGB, 139273) \
    X(GDIPLUS_PixelFormat_PixelFormat32bppARGB, 2498570) \
    X(GDIPLUS_PixelFormat_PixelFormat48BppARGB, 1060876) \
    X(GDIPLUS_PixelFormat_PixelFormat64BppARGB, 3424269) \
    X(GDIPLUS_PixelFormat_PixelFormat64BppPARGB, 1851406) \
    X(GDIPLUS_PixelFormat_PixelFormatMax, 15) \
    X(GDIPLUS_PixelFormat_PaletteFlagsHasAlpha, 1) \
    X(GDIPLUS_PixelFormat_PaletteFlagsGrayscale, 2) \
    X(GDIPLUS_PixelFormat_PaletteFlagsHalftone, 4)

enum : int { NXL_PIXEL_FORMATS(NXL_ENUMERATOR) };
