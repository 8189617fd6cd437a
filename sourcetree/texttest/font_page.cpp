/*
 * Builds the font page and hands back a struct that refers to its controls. lay_out() comes first,
 * then fill_lists() supplies the families and sizes, and then reset() can choose among them.
 * Family and size are read back from the text shown in the lists.
 */
#include "sourcetree/texttest/font_page.h"

#include "sourcetree/texttest/measures.h"

namespace forms {

using namespace quorframe;
using namespace text_pages;

namespace {

constexpr std::array sizes{"8", "9", "10", "11", "12", "14", "16", "18", "24", "28", "32", "36", "72"};
constexpr auto start_size = "12";

constexpr int label_width = 80;
// The ink column is just wide enough for a label, a gap and three channel boxes; the typeface
// column takes what the content width leaves after the gutter.
constexpr int colour_width = label_width + grid::gap + grid::span(3, grid::number_width);
constexpr int font_width = content_width - Column::gutter - colour_width;

} // namespace

FontPage FontPage::lay_out(ui::Page& page, const std::string& start_folder)
{
    Column left(page, font_width, "Typeface");
    auto& families =
        left.row("clabel3", label_width, " Font Name", "Font Name")
            .list("ccombotype01", font_width - label_width - grid::gap, "Font Name", "form.font_setbuttonsfromfont()");
    auto& size_list = left.row("clabel1", label_width, " Font Size", "Font Size")
                          .list("ccombotype02", grid::number_width, "Font Size");
    const StyleButtons styles(
        left.row("clabel2", label_width, " Font Styles", "Font Styles (Bold, Italic, Underlined or Strikethrough)"),
        start_folder);

    Column right = left.next("Ink");
    ColourSelector colour(right, {" Font Color",
                                  label_width,
                                  3,
                                  "Font Color",
                                  "Proposed Color For The Font",
                                  "form.font_color_show()",
                                  "clabel4",
                                  {"ceditbox1", "ceditbox2", "ceditbox3", "ceditbox4"}});
    auto& cycle = colour.add_button("ccmndbtn1", "Black", "Choose White, Black Or A Random Color For The Font",
                                    "form.font_color_switcher()");
    colour.add_button("ccmndbtn2", "Picker", "Pick A Color From The Windows Color Picker", "form.font_color_picker()");
    // The selector is copied into the struct, so both buttons must be added before this point: a
    // button added to the local one afterwards would be missing from the copy's enable list. The
    // copy points to the same controls.
    return {families, size_list, styles, colour, cycle};
}

void FontPage::fill_lists(const host::Array& families) const
{
    // Emptying both lists first lets the method run again without doubling the items.
    family_list.combo1.clear();
    for (const host::Value& family : families)
        family_list.combo1.additem(family.text());
    size_list.combo1.clear();
    for (const char* size : sizes)
        size_list.combo1.additem(size);
}

void FontPage::reset() const
{
    // Chosen by position, so the families must have been filled in before.
    family_list.combo1.set_listindex(1);
    size_list.value_assign(start_size);
    colour.set(black);
    // Keeps the caption in step with the colour just set, so that the next click gives white.
    cycle_button.Command1.caption = "Black";
}

} // namespace forms
