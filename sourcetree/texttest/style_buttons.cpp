#include "sourcetree/texttest/style_buttons.h"

#include "nxl/constants/gdiplus_enumerations.h"

namespace forms {

using namespace quorframe;

namespace {

constexpr int picture_side = 28;

/// As in the names of the pictures and in the help texts.
constexpr std::array titles{"Bold", "Italic", "Underline", "Strikethrough"};
constexpr std::array first_help{"Bold", "Italic", "Underlined", "Strikethrough"};

} // namespace

std::optional<StyleButtons::Style> StyleButtons::style_named(std::string_view name)
{
    for (const Style style : all) {
        if (name == host::lower(titles[style]))
            return style;
    }
    return std::nullopt;
}

StyleButtons::StyleButtons(Row row)
{
    for (const Style style : all) {
        const std::string name = host::lower(titles[style]);
        ccmndbtn& button = row.button(name + "button", picture_side, "", first_help[style],
                                      "form.fontbutton(\"" + name + R"(", "switch"))");
        button.height = picture_side;
        button.top = button.top - (picture_side - grid::row_height) / 2;
        states_[style].button = &button;
    }
}

void StyleButtons::load_pictures(std::string folder)
{
    picture_folder_ = std::move(folder);
    for (const Style style : all)
        show_picture(style, "Unclicked");
}

void StyleButtons::toggle(Style style)
{
    Selection& selection = states_[style].selection;
    selection = selection == Selection::selected ? Selection::released : Selection::selected;
    show(style);
}

void StyleButtons::set_available(Style style, bool is_available)
{
    states_[style].is_available = is_available;
    show(style);
}

int StyleButtons::font_style() const
{
    if (applies(bold))
        return applies(italic) ? GDIPLUS_FontStyle_FontStyleBoldItalic : GDIPLUS_FontStyle_FontStyleBold;
    if (applies(italic))
        return GDIPLUS_FontStyle_FontStyleItalic;
    if (applies(underline))
        return GDIPLUS_FontStyle_FontStyleUnderline;
    return applies(strikethrough) ? GDIPLUS_FontStyle_FontStyleStrikeout : GDIPLUS_FontStyle_FontStyleRegular;
}

host::Array StyleButtons::status() const
{
    constexpr std::array selection_texts{"release", "select", ""};
    host::Array rows(all.size(), 2);
    for (const Style style : all) {
        rows.at(style + 1, 1) = states_[style].is_available ? "enable" : "disabled";
        rows.at(style + 1, 2) = selection_texts[static_cast<size_t>(states_[style].selection)];
    }
    return rows;
}

bool StyleButtons::applies(Style style) const
{
    return states_[style].is_available && states_[style].selection == Selection::selected;
}

void StyleButtons::show(Style style) const
{
    const auto look = [&](std::string_view picture, const char* help) {
        show_picture(style, picture);
        states_[style].button->myhelptext = std::string("Font Style ") + titles[style] + help;
    };
    if (!states_[style].is_available)
        look("Disabled", " Not Available");
    else if (applies(style))
        look("Clicked", " Selected");
    else
        look("Unclicked", " Available But Not Selected");
}

void StyleButtons::show_picture(Style style, std::string_view look) const
{
    states_[style].button->Command1.picture =
        picture_folder_ + '\\' + titles[style] + "Button" + std::string(look) + ".bmp";
}

} // namespace forms
