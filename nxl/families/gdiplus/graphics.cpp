// GDIPLUS_Graphics: a graphics for a window. The other published names do nothing and answer 0; drawing is done by
// the drawing classes.
#include "platform/gdi/graphics.h"
#include "nxl/families/families.h"
#include "nxl/families/gdiplus/family_state.h"

namespace nxl {

namespace {

FamilyState graphics{positive_codes};

void GDIPLUS_Graphics_CreateFromHWNDICM(Call& call)
{
    call.answer(graphics.accept(call, "N") ? graphics.record(gdi::create_graphics_from_window(call.integer(1))) : 0);
}

constexpr Entry functions[] = {
    {"GDIPLUS_GraphicsLastErrorCode_Get", "", last_error<graphics>},
    {"GDIPLUS_GraphicsLastStatus_Get", "", last_status<graphics>},
    {"GDIPLUS_Graphics_CreateFromHWNDICM", "N", GDIPLUS_Graphics_CreateFromHWNDICM},
    {"GDIPLUS_Graphics_CreateStreamFromFile", "", constant<0>},
    {"GDIPLUS_Graphics_ClipGetBounds", "", constant<0>},
    {"GDIPLUS_Graphics_ClipGet", "", constant<0>},
    {"GDIPLUS_Graphics_ClipReset", "", constant<0>},
    {"GDIPLUS_Graphics_ClipSetFromGraphics", "", constant<0>},
    {"GDIPLUS_Graphics_ClipSetFromRgn", "", constant<0>},
    {"GDIPLUS_Graphics_ClipSetFromPath", "", constant<0>},
    {"GDIPLUS_Graphics_ClipSetFromRect", "", constant<0>},
    {"GDIPLUS_Graphics_ClipSetFromRegion", "", constant<0>},
    {"GDIPLUS_Graphics_ClipTranslate", "", constant<0>},
    {"GDIPLUS_Graphics_ClipVisibleBounds", "", constant<0>},
    {"GDIPLUS_Graphics_ContainerStart", "", constant<0>},
    {"GDIPLUS_Graphics_ContainerStartEX", "", constant<0>},
    {"GDIPLUS_Graphics_ContainerEnd", "", constant<0>},
    {"GDIPLUS_Graphics_DrawArc", "", constant<0>},
    {"GDIPLUS_Graphics_DrawBezier", "", constant<0>},
    {"GDIPLUS_Graphics_DrawBeziers", "", constant<0>},
    {"GDIPLUS_Graphics_DrawCurve", "", constant<0>},
    {"GDIPLUS_Graphics_DrawCurveClosed", "", constant<0>},
    {"GDIPLUS_Graphics_DrawCurveClosedWithTension", "", constant<0>},
    {"GDIPLUS_Graphics_DrawCurveSegmented", "", constant<0>},
    {"GDIPLUS_Graphics_DrawCurveWithTension", "", constant<0>},
    {"GDIPLUS_Graphics_DrawEllipse", "", constant<0>},
    {"GDIPLUS_Graphics_DrawImage", "", constant<0>},
    {"GDIPLUS_Graphics_DrawImageFX", "", constant<0>},
    {"GDIPLUS_Graphics_DrawImagePointRect", "", constant<0>},
    {"GDIPLUS_Graphics_DrawImagePoints", "", constant<0>},
    {"GDIPLUS_Graphics_DrawImageRect", "", constant<0>},
    {"GDIPLUS_Graphics_DrawImageRectRect", "", constant<0>},
    {"GDIPLUS_Graphics_DrawPath", "", constant<0>},
    {"GDIPLUS_Graphics_DrawPie", "", constant<0>},
    {"GDIPLUS_Graphics_DrawPolygon", "", constant<0>},
    {"GDIPLUS_Graphics_FillClosedCurveWithFillMode", "", constant<0>},
    {"GDIPLUS_Graphics_FillClosedCurveWithoutFillMode", "", constant<0>},
    {"GDIPLUS_Graphics_FillEllipse", "", constant<0>},
    {"GDIPLUS_Graphics_FillPath", "", constant<0>},
    {"GDIPLUS_Graphics_FillPie", "", constant<0>},
    {"GDIPLUS_Graphics_FillPolygonWithFillMode", "", constant<0>},
    {"GDIPLUS_Graphics_FillPolygonWithoutFillMode", "", constant<0>},
    {"GDIPLUS_Graphics_FillRegion", "", constant<0>},
    {"GDIPLUS_Graphics_GetNearestColor", "", constant<0>},
    {"GDIPLUS_Graphics_Restore", "", constant<0>},
    {"GDIPLUS_Graphics_Save", "", constant<0>},
    {"GDIPLUS_Graphics_SetAbortMethod", "", constant<0>},
    {"GDIPLUS_Graphics_TransformPoints", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileAddComment", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileCreateFromEMF", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileCreateFromEMFFile", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileCreateFromFile", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileCreateFromWMF", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileEnumerateDestPoint", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileEnumerateDestPoints", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileEnumerateDestRect", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileEnumerateRectDestPoint", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileEnumerateSrcRectDestPoints", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileEnumerateSrcRectDestRect", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileGetHeaderFromEMF", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileGetHeaderFromFile", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileGetHeaderFromMeta", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileGetHeaderFromStream", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileGetHEMF", "", constant<0>},
    {"GDIPLUS_Graphics_MetafilePlay", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileRecord", "", constant<0>},
    {"GDIPLUS_Graphics_MetafileRecordStream", "", constant<0>},
    {"GDIPLUS_Graphics_StringMeasureCharacterRanges", "", constant<0>},
    {"GDIPLUS_Graphics_StringDrawDriver", "", constant<0>},
    {"GDIPLUS_Graphics_WorldTransform_Get", "", constant<0>},
    {"GDIPLUS_Graphics_WorldTransform_Set", "", constant<0>},
    {"GDIPLUS_Graphics_WorldTransformMultiply", "", constant<0>},
    {"GDIPLUS_Graphics_WorldTransformReset", "", constant<0>},
    {"GDIPLUS_Graphics_WorldTransformRotate", "", constant<0>},
    {"GDIPLUS_Graphics_WorldTransformScale", "", constant<0>},
    {"GDIPLUS_Graphics_WorldTransformTranslate", "", constant<0>},
};

} // namespace

Family graphics_family()
{
    return publish<functions>();
}

} // namespace nxl
