#pragma once

#include "classes/gdiplus/gdigraphics.h"
#include "classes/gdiplus/gdiimage_bmp.h"
#include "quorframe/layout/base_form.h"

namespace forms {

/// A form that draws into a bitmap, and shows it by way of a temporary file. Closing it deletes the file and releases
/// whatever its drawing objects hold.
class DrawingForm : public quorframe::BaseForm {
    PUBLISHED_CLASS
public:
    using BaseForm::BaseForm;

    /// Empty until the file is first needed.
    std::string bitmap_filename;

    classes::gdiimage_bmp& gdiimage_bmp1 = add<classes::gdiimage_bmp>("gdiimage_bmp1");
    classes::gdigraphics& gdigraphics1 = add<classes::gdigraphics>("gdigraphics1");
    classes::gdicolor& gdicolor1 = add<classes::gdicolor>("gdicolor1");

protected:
    static constexpr std::string_view test_status_text = "Basic Tests Of The Graphics Object";

    /// Keeps a name that it has. When none can be had the name stays empty, and saving under it fails.
    void name_bitmap_file();
    /// Puts a host colour into gdicolor1, and answers it as the drawing objects take it.
    uint32_t argb_of(int colour);
    void release_drawing_objects();

    void Destroy() override;
};

} // namespace forms
