// GDIPLUS_Bitmap: published names that do nothing and answer 0. Bitmaps are made by the drawing classes.
#include "nxl/families/families.h"

namespace nxl {

namespace {

constexpr Entry functions[] = {
    {"GDIPLUS_BitmapLastErrorCode_Get", "", constant<0>},
    {"GDIPLUS_BitmapLastStatus_Get", "", constant<0>},
    {"GDIPLUS_BitmapCreateFromStream", "", constant<0>},
    {"GDIPLUS_BitmapCreateFromScan0", "", constant<0>},
    {"GDIPLUS_BitmapCreateFromGraphics", "", constant<0>},
    {"GDIPLUS_BitmapCreateFromDirectDrawSurface", "", constant<0>},
    {"GDIPLUS_BitmapCreateFromGDIDIB", "", constant<0>},
    {"GDIPLUS_BitmapCreateFromHBITMAP", "", constant<0>},
    {"GDIPLUS_BitmapCreateFromHICON", "", constant<0>},
    {"GDIPLUS_BitmapCreateFromResource", "", constant<0>},
    {"GDIPLUS_BitmapCloneToHBITMAP", "", constant<0>},
    {"GDIPLUS_BitmapCloneToHICON", "", constant<0>},
    {"GDIPLUS_BitmapEffectApply", "", constant<0>},
    {"GDIPLUS_BitmapEffectCreateApply", "", constant<0>},
    {"GDIPLUS_BitmapBitsLock", "", constant<0>},
    {"GDIPLUS_BitmapBitsUnlock", "", constant<0>},
};

} // namespace

Family bitmap_family()
{
    return publish<functions>();
}

} // namespace nxl
