/*
 * Keeps the four style buttons in step with a small table of words, one row a style: whether the
 * style can be had, and whether it is selected. Clicks and font changes each replace one word
 * through write, which then picks the button's picture and help text from the new state.
 * font_style reads the same table, so what is drawn follows what the buttons have been told.
 */
#include "sourcetree/texttest/style_buttons.h"

#include "host/core/errors.h"
#include "nxl/constants/gdiplus_enumerations.h"

namespace forms {

using namespace quorframe;

namespace {

constexpr int picture_side = 28;

/// As in the names of the pictures and in the help texts.
constexpr std::array titles{"Bold", "Italic", "Underline", "Strikethrough"};
constexpr std::array first_help{"Bold", "Italic", "Underlined", "Strikethrough"};

} // namespace

// The titles are lowered but `name` is not, so "bold" is found and "Bold" gives nullopt.
std::optional<StyleButtons::Style> StyleButtons::style_named(std::string_view name)
{
    for (const Style style : all) {
        if (name == host::lower(titles[style]))
            return style;
    }
    return std::nullopt;
}

StyleButtons::StyleButtons(Row row, const std::string& start_folder) : start_folder_(start_folder)
{
    for (const Style style : all) {
        const std::string name = host::lower(titles[style]);
        // For bold the command becomes form.fontbutton("bold", "switch"), which leads back here
        // through style_named and toggle.
        ccmndbtn& button =
            row.button(name + "button", picture_side, "", "", "form.fontbutton(\"" + name + R"(", "switch"))");
        button.height = picture_side;
        // Centres the taller button on its row by moving it up half the difference; a row 20 high
        // would give (28 - 20) / 2 = 4.
        button.top = button.top - (picture_side - grid::row_height) / 2;
        buttons_[style] = &button;
    }
}

void StyleButtons::reset()
{
    for (const Style style : all) {
        // Styles count from 0 and the table's rows from 1, hence style + 1.
        status_.at(style + 1, availability) = "enable";
        status_.at(style + 1, selection) = "release";
        // Calls show directly, since write would give the longer text "Font Style Bold Available
        // But Not Selected".
        show(style, "Unclicked", first_help[style]);
    }
}

void StyleButtons::toggle(Style style)
{
    // Both "release" and the empty text become "select", so the first click after a reset selects.
    write(style, selection, says(style, selection, "select") ? "" : "select");
}

void StyleButtons::set_available(Style style, bool is_available)
{
    write(style, availability, is_available ? "enable" : "disabled");
}

int StyleButtons::font_style() const
{
    // The order of the tests decides: with italic and underline both applying, the result is
    // italic alone.
    if (applies(bold))
        return applies(italic) ? GDIPLUS_FontStyle_FontStyleBoldItalic : GDIPLUS_FontStyle_FontStyleBold;
    if (applies(italic))
        return GDIPLUS_FontStyle_FontStyleItalic;
    if (applies(underline))
        return GDIPLUS_FontStyle_FontStyleUnderline;
    return applies(strikethrough) ? GDIPLUS_FontStyle_FontStyleStrikeout : GDIPLUS_FontStyle_FontStyleRegular;
}

void StyleButtons::set_status(const host::Array& status)
{
    if (status.rows() == status_.rows() && status.columns() == status_.columns())
        status_ = status;
    else
        host::raise_error(host::ErrorCode::bad_argument, "fontbuttonstatus");
}

bool StyleButtons::says(Style style, Field field, std::string_view word) const
{
    return status_.at(style + 1, field).text() == word;
}

void StyleButtons::write(Style style, Field field, const char* word)
{
    status_.at(style + 1, field) = word;
    const std::string subject = std::string("Font Style ") + titles[style];
    // A style that is selected but not available fails both tests and looks disabled, while its
    // "select" stays in the table for later.
    if (applies(style))
        show(style, "Clicked", subject + " Selected");
    else if (says(style, availability, "enable"))
        show(style, "Unclicked", subject + " Available But Not Selected");
    else
        show(style, "Disabled", subject + " Not Available");
}

void StyleButtons::show(Style style, std::string_view look, std::string help) const
{
    ccmndbtn& button = *buttons_[style];
    button.Command1.picture = start_folder_ + "\\Images\\" + titles[style] + "Button" + std::string(look) + ".bmp";
    button.myhelptext = std::move(help);
}

} // namespace forms
