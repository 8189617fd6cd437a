/*
 * Looks after the temporary bitmap file of a drawing form and the handles of its drawing objects.
 * A name is accepted when neither the disk nor an open drawing form has it; Destroy() deletes that
 * file and then uncreates the objects that still hold a handle.
 */
#include "sourcetree/drawing/drawing_form.h"

#include "classes/qvbaseclasses/temporary_names.h"
#include "host/core/class_info.h"
#include "host/core/files.h"
#include "host/core/random.h"

#include <algorithm>

namespace forms {

namespace {

/// A form may have named its file without having written it yet.
bool is_taken(const std::string& path)
{
    return host::file_exists(path) || std::ranges::any_of(ui::open_forms(), [&](const auto& form) {
               const auto* drawing = dynamic_cast<const DrawingForm*>(form.get());
               return drawing && drawing->bitmap_filename == path;
           });
}

} // namespace

const host::ClassInfo& DrawingForm::info()
{
    static const auto info =
        host::describe<DrawingForm, BaseForm>("drawingform").property("bitmap_filename", &DrawingForm::bitmap_filename);
    return info;
}

void DrawingForm::name_bitmap_file()
{
    constexpr int most_tries = 100;
    host::seed_random_from_clock();
    // A form that already has a name skips the loop. A taken name costs one of the hundred tries,
    // while a failed draw ends the search at once.
    for (int tries = 0; tries < most_tries && bitmap_filename.empty(); ++tries) {
        const auto path = classes::draw_temporary_name("", "GDI", "bmp");
        if (!path)
            return;
        if (!is_taken(*path))
            bitmap_filename = *path;
    }
}

uint32_t DrawingForm::argb_of(int colour)
{
    gdicolor1.combined_rgb_hstpro_assign(static_cast<uint32_t>(colour));
    return gdicolor1.combined_argb();
}

void DrawingForm::release_drawing_objects()
{
    for (const auto& member : members()) {
        // The cast gives null for members of other kinds, which are passed over.
        auto* object = dynamic_cast<classes::gdiobject*>(member.get());
        if (object && object->gdihandle() != 0)
            object->uncreate();
    }
}

void DrawingForm::Destroy()
{
    if (!bitmap_filename.empty())
        host::delete_file(bitmap_filename);
    release_drawing_objects();
}

} // namespace forms
