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

    /// The pictures are read from the Images folder in `start_folder`, as that says at the time.
    StyleButtons(quorframe::Row row, const std::string& start_folder);

    /// Every style is available, and has never been clicked.
    void reset();
    void toggle(Style style);
    void set_available(Style style, bool is_available);

    /// The GDI+ font style. Only bold and italic combine; they go before underline, and that before strikethrough.
    int font_style() const;
    /// A row a style: "enable" or "disabled", then "select", an empty text, or "release" before the first click.
    const host::Array& status() const { return status_; }
    /// Another shape is a host error. A button shows its new row when it is next switched, enabled or disabled.
    void set_status(const host::Array& status);

private:
    enum Field : size_t { availability = 1, selection };

    bool says(Style style, Field field, std::string_view word) const;
    bool applies(Style style) const { return says(style, availability, "enable") && says(style, selection, "select"); }
    void write(Style style, Field field, const char* word);
    void show(Style style, std::string_view look, std::string help) const;

    const std::string& start_folder_;
    std::array<quorframe::ccmndbtn*, all.size()> buttons_{};
    host::Array status_{all.size(), 2};
};

} // namespace forms
