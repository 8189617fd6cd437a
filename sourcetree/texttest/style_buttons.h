#pragma once

#include "quorframe/layout/row.h"

#include <array>

namespace forms {

/// The picture buttons for bold, italic, underline and strikethrough. Whether a style is selected and whether the font
/// offers it are independent: a selection waits, unseen, until its style is available again.
class StyleButtons {
public:
    enum Style : size_t { bold, italic, underline, strikethrough };
    static constexpr std::array all{bold, italic, underline, strikethrough};

    /// By the name that the buttons' commands use.
    static std::optional<Style> style_named(std::string_view name);

    explicit StyleButtons(quorframe::Row row);

    /// Says where the pictures are, and shows the unclicked ones.
    void load_pictures(std::string folder);

    void toggle(Style style);
    void set_available(Style style, bool is_available);

    /// The GDI+ font style. Only bold and italic combine; they go before underline, and that before strikethrough.
    int font_style() const;
    /// A row a style: "enable" or "disabled", then "select", an empty text, or "release" before the first click.
    host::Array status() const;

private:
    enum class Selection { untouched, selected, released };

    struct State {
        quorframe::ccmndbtn* button = nullptr;
        bool is_available = true;
        Selection selection = Selection::untouched;
    };

    bool applies(Style style) const;
    void show(Style style) const;
    void show_picture(Style style, std::string_view look) const;

    std::string picture_folder_;
    std::array<State, all.size()> states_;
};

} // namespace forms
