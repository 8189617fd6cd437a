#pragma once

#include "host/ui/text_inputs.h"

#include <QString>

namespace ui {

/// Keeps a text widget and its control in step. The widget counts UTF-16 units, with one for a line break; the control
/// counts bytes, and those that the user has not touched stay as they are.
class TextLink {
public:
    explicit TextLink(TextInput& field) : field_(field) {}
    virtual ~TextLink() = default;

    /// Shows what code has changed.
    void catch_up();
    /// Hands over what the user has changed.
    void commit();
    /// The widget's selection replaces whatever code has selected.
    void commit_selection();

    std::function<void()> on_user_change;

protected:
    struct Span {
        int start = 0;
        int length = 0;

        bool operator==(const Span&) const = default;
    };

    // For the widget's signals.
    void text_changed();
    void selection_changed() const;

    virtual QString widget_text() const = 0;
    /// Starts afresh, with nothing to undo.
    virtual void set_widget_text(const QString& text) = 0;
    /// Amends the last change of the user.
    virtual void amend_widget_text(Span span, const QString& text) = 0;
    virtual Span widget_selection() const = 0;
    virtual void set_widget_selection(Span span) = 0;

private:
    /// Answers whether the text is another now.
    bool read_widget_text();
    Span selected_bytes() const;

    TextInput& field_;
    // What the widget and the control last agreed on.
    std::string bytes_;
    QString text_;
    Span selection_;

    bool is_writing_ = false;
    bool has_typed_text_ = false;
};

} // namespace ui
