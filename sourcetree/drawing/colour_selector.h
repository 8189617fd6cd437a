#pragma once

#include "host/core/value_text.h"
#include "quorframe/layout/column.h"

#include <array>
#include <deque>

namespace forms {

inline constexpr int black = host::rgb(0, 0, 0);
inline constexpr int white = host::rgb(255, 255, 255);

/// Seeds the generator from the clock first.
int random_colour();

/// A label and three channel boxes in one row. Below them lies the swatch, which holds the colour, with a stack of
/// buttons beside it.
class ColourSelector {
public:
    struct Design {
        std::string caption;
        int label_width = 0;
        int swatch_rows = 0;
        std::string label_help;
        std::string swatch_help;
        /// Runs when the user has changed a channel.
        std::string command;
        std::string label_name = "colorlabel";
        std::array<std::string, 4> box_names = {"redbox", "greenbox", "bluebox", "swatch"};
    };

    /// How a channel is written into its box.
    using ChannelText = std::string (*)(double);

    ColourSelector(quorframe::Column& column, const Design& design);
    /// There is room for one in each of the swatch's rows.
    quorframe::ccmndbtn& add_button(std::string name, std::string caption, std::string help, std::string command);

    int colour() const;
    /// The swatch takes the colour nearest to what the channel boxes say.
    void show() const;
    void set(int colour, ChannelText text = host::whole_text) const;
    void clear() const;

    /// Moves on from the colour that the button's caption names: black, white, a random one, and black again.
    void cycle(quorframe::ccmndbtn& button, const std::string& random_caption, ChannelText random_text) const;

    /// The buttons too.
    void enable(bool enabled) const;

private:
    std::array<quorframe::ceditbox*, 3> channels_{};
    quorframe::ceditbox* swatch_ = nullptr;
    std::vector<quorframe::qvbase*> controls_;
    /// Where the next buttons go.
    std::deque<quorframe::Row> free_rows_;
};

/// The label and the help texts of a bitmap's background colour, in a form that has the method `color_show`.
ColourSelector::Design bitmap_colour_design(int label_width, int swatch_rows);

} // namespace forms
