#pragma once

#include "host/ui/control.h"

#include <QWidget>

namespace ui {

/// The widget of a control. A view runs no handler while Qt is at work in it: it keeps what the user has changed, and
/// is asked to commit that afterwards.
class View {
public:
    virtual ~View() = default;

    virtual Control& control() const = 0;
    virtual QWidget& widget() = 0;

    /// Shows the control as it is now. What code has changed wins over what the user has changed and is not committed.
    void catch_up();
    /// Hands the user's change to the control.
    virtual void commit() {}
    /// False when the control has come to need another kind of view.
    virtual bool suits_control() const { return true; }

    /// The space bar clicks a button, and a double click on it is two clicks.
    virtual bool is_button() const { return false; }
    virtual void click() { control().Click(); }
    /// Whether the key means something in this widget, and so nothing to the form.
    virtual bool wants_key(const QKeyEvent&) const { return false; }
    /// Comes after the focus handlers, when a press of the mouse has brought the focus.
    virtual void focused_by_mouse() {}
    virtual void show_edit_menu(QPoint /*on_screen*/) {}

    std::function<void()> on_user_change;

protected:
    /// The widget's place within its parent.
    virtual QRect place() const;
    virtual void show_properties() {}

    /// The control's back colour as it shows: transparent, or that of a disabled control.
    QColor background();
    /// Gives the widget the control's font, direction and text colours.
    void show_text_style(const TextControl& control);
    /// For widgets that the style draws: a back colour that a form has chosen fills that part.
    void show_back_colour(QPalette::ColorRole role);
    /// Paints the box of a field, whose widget then draws no background of its own.
    void paint_field(bool has_border);
    static void paint_border(QPainter& painter, const QRect& area, int thickness, const QColor& colour);
};

template<class Widget, class Model>
class ViewOf : public Widget, public View {
public:
    explicit ViewOf(Model& shown) : model_(shown) {}

    Control& control() const override { return model_; }
    QWidget& widget() override { return *this; }

protected:
    Model& shown() const { return model_; }

private:
    Model& model_;
};

// Each makes the view of one family of controls, without a parent, and answers null for any other control. The
// containers take what is left.
View* make_button_view(Control& control);
View* make_container_view(Control& control);
View* make_display_view(Control& control);
View* make_image_view(Control& control);
View* make_list_view(Control& control);
View* make_text_view(Control& control);

/// Null unless the control is what such a view shows.
template<class Made, class Model>
View* view_if(Control& control)
{
    auto* model = dynamic_cast<Model*>(&control);
    return model ? new Made(*model) : nullptr;
}

/// The view of the first maker that makes one.
template<auto... makers>
View* first_view(Control& control)
{
    View* view = nullptr;
    return ((view = makers(control)) || ...) ? view : nullptr;
}

} // namespace ui
