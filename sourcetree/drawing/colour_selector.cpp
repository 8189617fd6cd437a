/*
 * Lets the user mix a colour from three channels. The boxes are the input and the swatch holds the
 * result: set() and clear() write the boxes and then call show(), which mixes the swatch anew,
 * while colour() reads the swatch alone. Code that writes a box directly must call show() before
 * colour() can reflect it.
 */
#include "sourcetree/drawing/colour_selector.h"

#include "host/core/random.h"
#include "sourcetree/drawing/boxes.h"

namespace forms {

using namespace quorframe;

int random_colour()
{
    host::seed_random_from_clock();
    // Red and green are drawn in statements of their own because C++ leaves open the order in
    // which arguments are evaluated; with all three draws inside the call, channels could swap
    // between compilers.
    const int red = host::random_whole(256);
    const int green = host::random_whole(256);
    return host::rgb(red, green, host::random_whole(256));
}

ColourSelector::ColourSelector(Column& column, const Design& design)
{
    constexpr std::array help{"Red Channel", "Green Channel", "Blue Channel"};
    Row row = column.row();
    clabel& label = row.label(design.label_name, design.label_width, design.caption, design.label_help);
    for (size_t index = 0; index < channels_.size(); ++index)
        channels_[index] = &row.number_box(design.box_names[index], grid::number_width, help[index], design.command);

    constexpr int swatch_width = grid::span(2, grid::number_width);
    for (int count = 0; count < design.swatch_rows; ++count)
        free_rows_.push_back(column.row().skip(design.label_width));
    // Needs at least one swatch row. Placing through a copy leaves the stored row where it was, so
    // the loop below can move every row past the swatch alike.
    swatch_ = &Row(free_rows_.front()).display(design.box_names.back(), swatch_width, design.swatch_help);
    swatch_->height = grid::span(design.swatch_rows, grid::row_height);
    for (Row& beside : free_rows_)
        beside.skip(swatch_width);

    show_colour(*swatch_, black);
    controls_ = {&label, channels_[0], channels_[1], channels_[2], swatch_};
}

ccmndbtn& ColourSelector::add_button(std::string name, std::string caption, std::string help, std::string command)
{
    // at() throws std::out_of_range once the rows are used up: with two swatch rows, the third
    // call fails before a button is made.
    ccmndbtn& button = free_rows_.at(0).button(std::move(name), grid::number_width, std::move(caption), std::move(help),
                                               std::move(command));
    free_rows_.pop_front();
    controls_.push_back(&button);
    return button;
}

int ColourSelector::colour() const
{
    return colour_in(*swatch_);
}

void ColourSelector::show() const
{
    show_colour(*swatch_,
                host::nearest_rgb(number_in(*channels_[0]), number_in(*channels_[1]), number_in(*channels_[2])));
}

void ColourSelector::set(int colour, ChannelText text) const
{
    channels_[0]->value_assign(text(host::red_of(colour)));
    channels_[1]->value_assign(text(host::green_of(colour)));
    channels_[2]->value_assign(text(host::blue_of(colour)));
    show();
}

void ColourSelector::clear() const
{
    empty_boxes({channels_.begin(), channels_.end()});
    show();
}

void ColourSelector::cycle(ccmndbtn& button, const std::string& random_caption, ChannelText random_text) const
{
    // The caption is the only record of the position in the cycle, so code that sets black by
    // other means must also write "Black" here to keep the next click in step.
    auto& caption = button.Command1.caption;
    if (caption == "Black") {
        set(white);
        caption = "White";
    } else if (caption == "White") {
        set(random_colour(), random_text);
        caption = random_caption;
    } else {
        set(black);
        caption = "Black";
    }
}

void ColourSelector::enable(bool enabled) const
{
    for (qvbase* control : controls_)
        control->enabled_assign(enabled);
}

ColourSelector::Design bitmap_colour_design(int label_width, int swatch_rows)
{
    return {"  Color", label_width, swatch_rows, "Set The Bitmap To A Color", "Proposed Color", "form.color_show()"};
}

} // namespace forms
