#pragma once

#include "host/ui/form.h"
#include "host/ui/qt/frame_timer.h"
#include "host/ui/qt/view.h"

#include <unordered_map>
#include <unordered_set>

namespace ui {

/// The views of a form's controls. A control gets its view when it is first seen, and keeps it while it is hidden.
class ViewTree {
public:
    ViewTree(Form& form, View& root);

    /// Null while the control has none.
    View* view_of(Control* control) const;
    /// The innermost view at a point of the form, disabled or not.
    View& view_at(QPoint point) const;
    /// The view of the form's active control, if that can take keys.
    View* focused_view() const;

    void control_changed(Control& control);
    void focus_moved() { frame_.request(); }
    /// Shows every change now.
    void catch_up() { frame_.hurry(); }
    /// Hands what the user has changed to the controls, whose handlers run.
    void commit();

private:
    void show_changes();
    void show_change(Control& control);
    void show_members(View& holder);
    View& add_view(Control& control, View& holder);
    void remove_view(View& view);
    void show_focus() const;
    void note_user_change(Control& control);

    Form& form_;
    View& root_;
    std::unordered_map<const Control*, View*> views_;
    std::unordered_set<Control*> changed_by_code_;
    std::vector<Control*> changed_by_user_;
    FrameTimer frame_{[this] { show_changes(); }};
    /// For changes that come by way of another window: a drop-down list, the edit menu, an input method.
    QTimer commit_timer_;
};

} // namespace ui
