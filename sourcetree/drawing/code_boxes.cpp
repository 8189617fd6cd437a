/*
 * Shows how an object's last call went, in the boxes that the drawing forms share, and builds the
 * footer that holds them. Both show methods fill code and status through show_codes() and differ
 * only in the subject, a name or a handle.
 */
#include "sourcetree/drawing/code_boxes.h"

#include "sourcetree/drawing/boxes.h"

namespace forms {

using namespace quorframe;

namespace {

void show_property(ceditbox& box, host::Object& object, std::string_view property, std::string_view otherwise)
{
    // Asking first lets any host object be passed: one without the property gets the text "No
    // Code" or "No Status" instead of a number.
    if (object.has_property(property))
        show_number(box, object.get(property).number());
    else
        box.value_assign(otherwise);
}

} // namespace

void CodeBoxes::show_with_name(host::Object& object) const
{
    show_codes(object);
    subject.value_assign(object.name);
}

void CodeBoxes::show_with_handle(classes::gdiobject& object) const
{
    show_codes(object);
    show_number(subject, object.gdihandle());
}

void CodeBoxes::clear() const
{
    empty_boxes({&code, &status, &subject});
}

void CodeBoxes::show_codes(host::Object& object) const
{
    show_property(code, object, "lasterrorcode", "No Code");
    show_property(status, object, "gdistatus", "No Status");
}

ceditbox& add_captioned_box(Row& row, const CaptionedBox& design)
{
    row.label(design.label_name, box_caption_width, design.caption, design.help);
    return row.display(design.box_name, design.width, design.help, design.alignment);
}

CaptionedBox object_box()
{
    return {"clabel3",          "ceditbox3", " Object", "Last Error Object", grid::span(2, grid::number_width),
            ui::Alignment::left};
}

CodeBoxes add_footer(Row& row, const CaptionedBox& subject)
{
    // Works on a copy, so skipping to the right end for the button leaves the caller's row at the
    // left for the boxes.
    Row(row)
        .skip_to_end(grid::button_width)
        .button("ccmndbtn8", grid::button_width, "Clear Form", "Clear the Form", "form.form_clear()");
    return {add_captioned_box(row, {"clabel2", "ceditbox1", " Errors", "Last Error Code"}),
            add_captioned_box(row, {"clabel1", "ceditbox2", " Status", "Last GDI+ Status"}),
            add_captioned_box(row, subject)};
}

} // namespace forms
