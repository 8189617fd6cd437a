/*
 * Builds one group's controls and reads them back as a Figure. No field stores the kind, colour or
 * numbers: the mode button's caption tells the kind, the swatch's background is the colour, and
 * the boxes hold the rest. That is why methods that change a group can be const. The constructor
 * leaves several captions and help texts empty, and set_kind() must run to fill them. The buttons
 * carry script commands that call the form back with the group's number.
 */
#include "sourcetree/drawandfilltest/figure_group.h"

#include "host/core/random.h"
#include "sourcetree/drawing/boxes.h"
#include "sourcetree/drawing/colour_selector.h"

#include <algorithm>

namespace forms {

using namespace quorframe;

namespace {

struct Mode {
    const char* button_caption;
    const char* label_caption;
    // Goes behind the group's number in the mode button's command, so that a press switches to the
    // other kind.
    const char* other_mode;
    /// In the order of FigureGroup::controls().
    std::array<const char*, 11> help;
};

constexpr Mode line_mode{"Line",
                         "   XYs",
                         R"(, "rect")",
                         {"Enter The X And Y Coordinates Of The Beginning And Ending Point of the line",
                          "Generate Two Random Coordinate Pairs", "Point 1 - X Coordinate", "Point 1 - Y Coordinate",
                          "Point 2 - X Coordinate", "Point 2 - Y Coordinate", "Enter The Width Of The Line",
                          "Enter The Width Of The Line", "The Chosen Color Of The Line", "Enter information for a Line",
                          "This is only for rectangles"}};

constexpr Mode rectangle_mode{
    "Rect",
    "  xyhw",
    R"(, "line")",
    {"Enter The X and Y coordinates of the origin and the height and width of the rectangle",
     "Generate random coordinates, height and width", "Origin X Coordinate", "Origin Y Coordinate",
     "Height of the rectangle", "Width of the rectangle", "Enter The Width Of The Edge", "Enter The Width Of The Edge",
     "The Chosen Color Of The Edge", "Enter information for an Edge", "Fill the rectangle with the edge color?"}};

// Sets the digits apart with a space: 12 ends in "1 2", while 7 has no tens digit and ends in "
// 7".
std::string number_caption(int number)
{
    const std::string tens = number < 10 ? "" : std::to_string(number / 10);
    return "    " + tens + " " + std::to_string(number % 10);
}

} // namespace

FigureGroup::FigureGroup(int number, Row kind_row, Row coordinates_row, Row pen_row) : number_(number)
{
    const std::string digits = std::to_string(number);
    kind_row.label("number" + digits, 40, number_caption(number), "Line/Rectangle # " + digits);
    mode_button_ = &kind_row.button("mode" + digits, 88, "", "", "");

    coordinates_label_ = &coordinates_row.label("coordinates" + digits, 48, "", "");
    // Group 3 gets the boxes coordinate3a to coordinate3d.
    char letter = 'a';
    for (ceditbox*& box : coordinates_)
        box = &coordinates_row.number_box("coordinate" + digits + letter++, 74, "");
    random_button_ = &coordinates_row.button("random" + digits, 40, "?", "", command("coord_random"));

    width_label_ = &pen_row.label("widthlabel" + digits, 44, " Width", "");
    pen_width_ = &pen_row.number_box("width" + digits, 64, "");
    swatch_ = &pen_row.display("swatch" + digits, 72, "");
    colour_button_ = &pen_row.button("color" + digits, 72, "?", "Generate Either A Random Color Or Just Plain Black",
                                     command("color_group"));
    fill_ = &pen_row.check_box("fill" + digits, 60, "Fill?", "");
}

void FigureGroup::set_kind(Figure::Kind kind) const
{
    const Mode& mode = kind == Figure::Kind::line ? line_mode : rectangle_mode;
    coordinates_label_->Label1.caption = mode.label_caption;
    mode_button_->Command1.caption = mode.button_caption;
    // While group 3 is a line, its button reads "Line" and runs form.set_mode(3, "rect").
    mode_button_->mykccommand = command("set_mode", mode.other_mode);
    fill_->enabled_assign(kind == Figure::Kind::rectangle);
    const auto all = controls();
    // There are eleven help texts for twelve controls. The colour button comes last in controls()
    // and so keeps the text from the constructor.
    for (size_t index = 0; index < mode.help.size(); ++index)
        all[index]->myhelptext = mode.help[index];
}

void FigureGroup::choose_random_coordinates() const
{
    constexpr int across = 240;
    constexpr int down = 120;
    const auto draw = [this](size_t box, int range) {
        const int value = host::random_whole(range, 5);
        coordinates_[box]->value_assign(host::whole_text(value));
        return value;
    };

    host::seed_random_from_clock();
    const int x = draw(0, across);
    const int y = draw(1, down);
    const bool is_line = kind() == Figure::Kind::line;
    // A rectangle's height and width get the range that y and x leave over: with x 200 and y 100,
    // these are 20 and 40. Hence x and y must be drawn first.
    draw(2, is_line ? across : down - y);
    draw(3, is_line ? down : across - x);
}

void FigureGroup::switch_colour() const
{
    auto& caption = colour_button_->Command1.caption;
    // The caption names what the next press brings, and is the only record of whose turn it is.
    const bool wants_random = caption == "?";
    show_colour(*swatch_, wants_random ? random_colour() : black);
    caption = wants_random ? "Black" : "?";
}

void FigureGroup::clear() const
{
    empty_boxes({coordinates_.begin(), coordinates_.end()});
    // The empty coordinates already keep figure() from returning anything, so a cleared group is
    // not drawn although its width is 1.
    pen_width_->value_assign("1");
    show_colour(*swatch_, black);
    colour_button_->Command1.caption = "?";
}

std::optional<Figure> FigureGroup::figure() const
{
    const auto is_blank = [](const ceditbox* box) { return host::is_blank(box->Edit1.text()); };
    if (is_blank(pen_width_) || std::ranges::any_of(coordinates_, is_blank))
        return std::nullopt;
    // set_kind() only disables the tick box, so a tick can outlive a switch to a line. Testing the
    // kind as well keeps a line from counting as filled.
    Figure figure{.kind = kind(),
                  .pen_width = number_in(*pen_width_),
                  .colour = colour_in(*swatch_),
                  .is_filled = kind() == Figure::Kind::rectangle && is_ticked(*fill_)};
    std::ranges::transform(coordinates_, figure.coordinates.begin(),
                           [](const ceditbox* box) { return number_in(*box); });
    return figure;
}

std::array<qvbase*, 12> FigureGroup::controls() const
{
    // The first eleven must stay in step with Mode::help, which set_kind() matches by position.
    return {coordinates_label_, random_button_, coordinates_[0], coordinates_[1], coordinates_[2], coordinates_[3],
            width_label_,       pen_width_,     swatch_,         mode_button_,    fill_,           colour_button_};
}

Figure::Kind FigureGroup::kind() const
{
    // Any caption but "Rect" counts as a line, including the empty one before the first
    // set_kind().
    return mode_button_->Command1.caption == rectangle_mode.button_caption ? Figure::Kind::rectangle
                                                                           : Figure::Kind::line;
}

std::string FigureGroup::command(std::string_view method, std::string_view more_arguments) const
{
    return "form." + std::string(method) + "(" + std::to_string(number_) + std::string(more_arguments) + ")";
}

} // namespace forms
