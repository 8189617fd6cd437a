/*
 * Offers the string format settings and translates them into GDI+ values. Constant tables drive
 * the page: the constructor builds the lists and check boxes from them, reset() takes the starting
 * state from them, and the getters look up the numbers there. Check boxes are matched to their
 * table by index, so both must keep the same order.
 */
#include "sourcetree/texttest/format_page.h"

#include "nxl/constants/gdiplus_enumerations.h"
#include "sourcetree/drawing/boxes.h"
#include "sourcetree/texttest/measures.h"

#include <algorithm>

namespace forms {

using namespace quorframe;
using namespace text_pages;

namespace {

constexpr int label_width = 112;

// Each of the three choice tables needs an entry marked as the start, since start() uses what it
// finds without a test. The order here is the order in the list.
constexpr FormatPage::Choice alignments[] = {
    {"Left", GDIPLUS_StringAlignment_StringAlignmentNear, true},
    {"Justify", GDIPLUS_StringAlignment_StringAlignmentCenter},
    {"Right", GDIPLUS_StringAlignment_StringAlignmentFar},
};

constexpr FormatPage::Choice line_alignments[] = {
    {"Top", GDIPLUS_StringAlignment_StringAlignmentNear},
    {"Center", GDIPLUS_StringAlignment_StringAlignmentCenter, true},
    {"Bottom", GDIPLUS_StringAlignment_StringAlignmentFar},
};

constexpr FormatPage::Choice trimmings[] = {
    {"None", GDIPLUS_StringTrimming_StringTrimmingNone},
    {"Character", GDIPLUS_StringTrimming_StringTrimmingCharacter, true},
    {"Word", GDIPLUS_StringTrimming_StringTrimmingWord},
    {"Ellipsis-Character", GDIPLUS_StringTrimming_StringTrimmingEllipsisCharacter},
    {"Ellipsis-Word", GDIPLUS_StringTrimming_StringTrimmingEllipsisWord},
};

struct FlagBox {
    const char* name;
    const char* label_name;
    const char* caption;
    const char* help;
    bool starts_ticked;
    // GDI+ words some flags as negatives, such as NoClip and NoWrap. A question put positively
    // then has its bit on the clear side and 0 on the ticked side.
    int when_ticked;
    int when_clear;
};

constexpr FlagBox flag_boxes[] = {
    {"ccheckbox1", "clabel6", " Clip Overhang?", "Clip overhanging parts of a character string?", false,
     GDIPLUS_StringFormatFlags_StringFormatFlagsNoFitBlackBox, 0},
    {"ccheckbox2", "clabel4", " Clip Text?", "Clip text outside the bounds?", true, 0,
     GDIPLUS_StringFormatFlags_StringFormatFlagsNoClip},
    {"ccheckbox3", "clabel5", " Wrap Text?", "Wrap text in a box?", false, 0,
     GDIPLUS_StringFormatFlags_StringFormatFlagsNoWrap},
    {"ccheckbox4", "clabel2", " Count Spaces?",
     "Count the spaces at the end of a line as part of the measurable string?", true,
     GDIPLUS_StringFormatFlags_StringFormatFlagsMeasureTrailingSpaces, 0},
};

} // namespace

FormatPage::FormatPage(ui::Page& page)
{
    constexpr int width = half_width - label_width - grid::gap;
    Column left(page, half_width, "Placement");
    const auto add_list = [&](const char* name, const char* label_name, const char* caption, const char* help,
                              std::span<const Choice> choices) {
        ccombotype0& list = left.row(label_name, label_width, caption, help).list(name, width, help);
        for (const Choice& choice : choices)
            list.combo1.additem(choice.item);
        // The span doesn't copy the choices. That works because the tables are constants at
        // namespace scope and outlast the page.
        return ChoiceList{&list, choices};
    };
    alignment_ = add_list("ccombotype01", "clabel1", " Text Alignment",
                          "Set the horizontal text alignment (default Left)", alignments);
    line_alignment_ = add_list("ccombotype02", "clabel3", " Vert Alignment",
                               "Set the vertical alignment (default Center)", line_alignments);
    trimming_ = add_list("ccombotype03", "clabel7", " Trimming", "Set the string trimming option (default Character)",
                         trimmings);
    trimming_.list->myichangecommand = "form.font_setbuttonsfromfont()";

    const char* help = "Write the text horizontally or vertically?";
    direction_ = &left.row("clabel8", label_width, "    Direction?", help)
                      .button("ccmndbtn3", width, "Horizontal", help, "form.rendervh()");

    Column right = left.next("Clipping And Wrapping");
    for (const FlagBox& flag : flag_boxes) {
        Row row = right.row(flag.label_name, label_width, flag.caption, flag.help);
        // Pushed in table order, which reset() and flags() rely on when they pair a box with its
        // entry.
        flag_boxes_.push_back(&row.check_box(flag.name, check_box_width, "  ?", flag.help));
    }
}

void FormatPage::reset() const
{
    // The loop runs over copies of the three structs, but their pointers lead to the real lists.
    for (const ChoiceList& choices : {alignment_, line_alignment_, trimming_})
        choices.list->value_assign(choices.start().item);
    for (size_t index = 0; index < flag_boxes_.size(); ++index)
        flag_boxes_[index]->value_assign(flag_boxes[index].starts_ticked);
    direction_->Command1.caption = "Horizontal";
}

void FormatPage::switch_direction() const
{
    auto& caption = direction_->Command1.caption;
    // Any caption other than "Horizontal" turns into "Horizontal", so the button can't get stuck
    // on an unknown text.
    caption = caption == "Horizontal" ? "Vertical" : "Horizontal";
}

int FormatPage::flags() const
{
    int flags = 0;
    // Each box adds one of its two values. In the starting state the first two boxes add 0, the
    // clear wrap box adds NoWrap and the ticked spaces box adds MeasureTrailingSpaces, so the
    // result is those two flags combined.
    for (size_t index = 0; index < flag_boxes_.size(); ++index)
        flags |= is_ticked(*flag_boxes_[index]) ? flag_boxes[index].when_ticked : flag_boxes[index].when_clear;
    return flags;
}

const FormatPage::Choice& FormatPage::ChoiceList::start() const
{
    // Dereferenced without a check against the end, so a table without a marked entry would be
    // undefined behaviour.
    return *std::ranges::find_if(choices, &Choice::is_start);
}

int FormatPage::ChoiceList::value() const
{
    // Compares the text itself, exactly and with regard to case: "Word" in the trimming list gives
    // the word value, while a typed "word" matches nothing and falls back to the value of
    // "Character".
    const auto chosen = std::ranges::find(choices, list->combo1.displayvalue(), &Choice::item);
    return chosen == choices.end() ? start().value : chosen->value;
}

} // namespace forms
