/*
 * Sets up the five pages of the form, publishes its members to the host by name, and keeps the
 * style buttons in line with the chosen font. Init finds the pictures' folder and the installed
 * fonts, then clears the form. Each change of font leads to font_setbuttonsfromfont, which creates
 * the family just to ask what it offers and releases it before the buttons change. Typing raises a
 * flag for the length of that check, so that an unfinished name brings no message box.
 */
#include "sourcetree/texttest/texttest.h"

#include "host/core/class_info.h"
#include "host/core/files.h"
#include "host/core/frontend.h"
#include "host/core/registry.h"
#include "quorframe/layout/pages.h"
#include "sourcetree/texttest/measures.h"

namespace forms {

namespace {

CodeBoxes add_error_boxes(ui::Form& form)
{
    quorframe::Row footer = quorframe::bottom_row(form);
    return add_footer(footer, object_box());
}

/// In the order of StyleButtons::all.
std::array<bool, 4> available_styles(classes::gdifonts_fontfamily& family)
{
    // A family may offer bold and italic only together. Such a one gives true for both here, so
    // that the user can select the two buttons one after the other.
    const bool has_bold_italic = family.isstyleavailable(GDIPLUS_FontStyle_FontStyleBoldItalic);
    return {has_bold_italic || family.isstyleavailable(GDIPLUS_FontStyle_FontStyleBold),
            has_bold_italic || family.isstyleavailable(GDIPLUS_FontStyle_FontStyleItalic),
            family.isstyleavailable(GDIPLUS_FontStyle_FontStyleUnderline),
            family.isstyleavailable(GDIPLUS_FontStyle_FontStyleStrikeout)};
}

} // namespace

const host::ClassInfo& texttest::info()
{
    static const auto info =
        host::describe<texttest, DrawingForm>("texttest")
            .property("cwd", &texttest::cwd)
            .property("fontbuttonstatus", &texttest::fontbuttonstatus, &texttest::fontbuttonstatus_assign)
            .method("form_clear", &texttest::form_clear)
            .method("show_error", &texttest::show_error)
            .method("fontbutton", &texttest::fontbutton)
            .method("font_setbuttonsfromfont", &texttest::font_setbuttonsfromfont)
            .method("font_color_show", &texttest::font_color_show)
            .method("font_color_switcher", &texttest::font_color_switcher)
            .method("font_color_picker", &texttest::font_color_picker)
            .method("box_color_show", &texttest::box_color_show)
            .method("box_color_switcher", &texttest::box_color_switcher)
            .method("box_color_picker", &texttest::box_color_picker)
            .method("color_show", &texttest::color_show)
            .method("color_random", &texttest::color_random)
            .method("rendervh", &texttest::rendervh)
            .method("box_useentirebitmap", &texttest::box_useentirebitmap)
            .method("box_centerbox", &texttest::box_centerbox)
            .method("box_visiblebox", &texttest::box_visiblebox)
            .method("view_results", &texttest::view_results)
            .method("measuretext", &texttest::measuretext)
            .method("uncreate_everything", &texttest::uncreate_everything);
    return info;
}

// pages_ is declared ahead of the page members, whose initialisers call pages_.page(1) to
// pages_.page(5), so it has to be set first. errors_ comes last of these, when the pages are laid
// out.
texttest::texttest()
    : DrawingForm({"Test For Text Drawing And Measuring", quorframe::form_width_for(text_pages::content_width),
                   quorframe::form_height_for(text_pages::content_height), test_status_text}),
      pages_(quorframe::add_pages(*this, {{"Choose Font, Size And Color (1)", "", "ccmndbtn4"},
                                          {"Choose Text Attributes (2)", "ccmndbtn1", "ccmndbtn2"},
                                          {"Bounding Rectangle (3)", "ccmndbtn4", "ccmndbtn6"},
                                          {"Enter The Text (4)", "ccmndbtn4", "ccmndbtn6"},
                                          {"Execute And View The Results (5)", "ccmndbtn2", ""}})),
      errors_(add_error_boxes(*this))
{
    centres_on_screen = true;
    // Wraps handlers of the font list, so it has to wait until font_ has been laid out.
    watch_font_typing();
}

/// A font name is wrong until its last letter has been typed, so the complaint about it waits for Enter.
void texttest::watch_font_typing()
{
    ui::ComboBox& list = font_.family_list.combo1;
    // The former handler is copied into the new one and still does the work; the flag is up only
    // while it runs. Index 0 is taken to mean that the text is no entry of the list.
    list.on_interactive_change = [this, &list, usual = list.on_interactive_change] {
        is_typing_font_ = list.listindex() == 0;
        usual();
        is_typing_font_ = false;
    };
    list.on_key_press = [this, usual = list.on_key_press](const ui::KeyEvent& key) {
        usual(key);
        // By now the flag is down, so a family that is not found brings the message box this time.
        if (key.code == ui::KeyEvent::enter)
            font_setbuttonsfromfont();
    };
}

void texttest::Init()
{
    // The folder has to be known before the styles are reset, because the pictures' paths are put
    // together from it at that moment.
    cwd = host::variable("cwd").text();
    if (host::is_blank(cwd))
        cwd = host::current_folder();
    // Done here and not in form_clear, which leaves the selection. It also comes before the fonts
    // are read, so the buttons have their pictures even if that fails.
    font_.styles.reset();

    // No font names at all counts as a failure; the lists then stay unfilled and the form is not
    // cleared.
    if (gdiinstalledfonts1.getallfontnames() == 0)
        return show_error(gdiinstalledfonts1);
    font_.fill_lists(gdiinstalledfonts1.fontnames);
    form_clear();
}

void texttest::form_clear()
{
    errors_.clear();
    font_.reset();
    format_.reset();
    box_.reset();
    text_.reset();
    result_.reset();
    // Comes last: it reads the family as font_.reset has left it, and an error that it shows would
    // be wiped out by an errors_.clear() after it.
    font_setbuttonsfromfont();
}

void texttest::fontbutton(std::string_view style, std::string_view action)
{
    const auto named = StyleButtons::style_named(style);
    if (named && action == "switch")
        font_.styles.toggle(*named);
    else if (named && (action == "enable" || action == "disable"))
        font_.styles.set_available(*named, action == "enable");
}

void texttest::font_setbuttonsfromfont()
{
    const host::Running running(*this);
    const std::string family_name = font_.family();
    // A blank name leaves both the buttons and the error boxes as they are.
    if (host::is_blank(family_name))
        return;

    auto& family = gdifonts_font1.gdifonts_fontfamily1;
    // Starts with nothing available, so a family that cannot be created disables all four buttons.
    std::array<bool, 4> available{};
    family.create(family_name);
    if (family.succeeded()) {
        available = available_styles(family);
        family.uncreate();
        // If the release fails, the error is shown and the buttons keep their former state.
        if (!family.succeeded())
            return show_error(family);
        errors_.clear();
    } else {
        show_error(family);
        // The error boxes are filled for each failure; the message box is kept for a family that
        // does not exist, and only when nobody is in the middle of typing it.
        if (family.gdistatus == GDIPLUS_Status_FontFamilyNotFound && !is_typing_font_)
            host::message_box("Trouble Creating Font " + family_name);
    }
    for (const auto style : StyleButtons::all)
        font_.styles.set_available(style, available[style]);
}

void texttest::pick(const ColourSelector& selector)
{
    const host::Running running(*this);
    const int chosen = host::dialogs().choose_colour(selector.colour());
    // A negative number means that no colour was chosen, and the selector keeps its own. 0 is a
    // colour, black, and passes.
    if (chosen < 0)
        return;
    gdicolor1.combined_rgb_hstpro_assign(static_cast<uint32_t>(chosen));
    selector.set(chosen);
}

} // namespace forms
