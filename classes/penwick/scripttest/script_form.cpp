/*
 * Lays out a form of two pages and handles the script on the first. The buttons there call the
 * published methods by name; opening and saving both get their path from choose_file() and move
 * text between the file and ceditbox1. How the outcome of opening is told is left to the subclass,
 * through report_not_opened() and report_opened().
 */
#include "classes/penwick/scripttest/script_form.h"

#include "host/core/class_info.h"
#include "host/core/extensions.h"
#include "host/core/files.h"
#include "host/core/frontend.h"

namespace classes {

using quorframe::grid::button_width;

const host::ClassInfo& ScriptForm::info()
{
    // The command strings of the buttons use these names, so a method renamed here has to be
    // renamed in the constructor too.
    static const auto info = host::describe<ScriptForm, BaseForm>("scriptform")
                                 .method("script_new", &ScriptForm::script_new)
                                 .method("script_open", &ScriptForm::script_open)
                                 .method("script_save", &ScriptForm::script_save);
    return info;
}

// Relies on Pageframe1 being declared before ceditbox1, since the box is placed on a page of that
// frame.
ScriptForm::ScriptForm(const Design& design, std::string second_page_caption)
    : BaseForm(design),
      Pageframe1(quorframe::add_pages(*this, {{"Enter, Open Or Save A Script"}, {std::move(second_page_caption)}})),
      ceditbox1(place_listing(Pageframe1.page(1), "ceditbox1", "The Script"))
{
    quorframe::Row row = quorframe::bottom_row(Pageframe1.page(1));
    row.button("newbutton", button_width, "New", "Start A New Script", "form.script_new()");
    row.button("openbutton", button_width, "Open", "Open An Old Script", "form.script_open()");
    row.button("savebutton", button_width, "Save", "Save The Script", "form.script_save()");

    // With only two pages, Prev takes the place of Next.
    static_cast<ui::Control*>(second_page().member("prevbutton"))->left = row.skip_to_end(button_width).next(0).left;
}

// Uses no member of the form, so the constructor can call it while the members are still being set
// up.
quorframe::ceditbox& ScriptForm::place_listing(ui::Page& page, std::string name, std::string help)
{
    auto& box = quorframe::place_text_area(page, std::move(name), quorframe::content_area(page), std::move(help));
    box.Edit1.fontname = ui::theme::monospaced_font_name;
    box.Edit1.margin = quorframe::grid::gap;
    return box;
}

void ScriptForm::script_new()
{
    // Empties only the box; a file that was opened before stays as it is.
    ceditbox1.value_assign("");
}

void ScriptForm::script_open()
{
    const host::Running running(*this);
    const auto path = choose_file("Open Script files");
    if (!path)
        return report_not_opened("CANCELLED");
    const auto text = host::read_text(*path);
    // Asks whether the reading failed, not whether the text is empty: an empty text that was read
    // still replaces the script.
    if (!text)
        return report_not_opened("Error Opening File");
    ceditbox1.value_assign(*text);
    report_opened();
}

void ScriptForm::script_save()
{
    const host::Running running(*this);
    const auto path = choose_file("Save Script file");
    // After a cancelled dialog there is no path, so nothing is written and no message appears.
    if (path && !host::write_text(*path, script()))
        host::message_box("Problem writing to file");
}

std::optional<std::string> ScriptForm::choose_file(std::string_view title)
{
    // The dialog object is used again for each call, so without this the file types would pile up.
    getfname1.extensions_clear();
    getfname1.extension_add("TXT", "Text Files");
    getfname1.caption_assign(title);
    getfname1.initialdirectory_assign(host::call_function("APP_PathGet").text());
    getfname1.ask();
    if (getfname1.cancelled)
        return std::nullopt;
    return getfname1.filename;
}

} // namespace classes
