/*
 * Keeps the widgets of a form in step with its controls, in both directions. A change made by code
 * is noted in a set and shown at a later frame, when show_changes() updates, adds, hides or
 * replaces the views concerned. A change made by the user is queued by the view's callback, and
 * commit() hands it to the control once the event loop comes round. commit() first shows what code
 * has changed, so the two paths must run in that order.
 */
#include "host/ui/qt/view_tree.h"

#include "host/core/errors.h"
#include "host/ui/containers.h"
#include "host/ui/qt/event_loop.h"

#include <algorithm>
#include <ranges>

namespace ui {

namespace {

View* make_view(Control& control)
{
    return first_view<make_display_view, make_text_view, make_button_view, make_list_view, make_image_view,
                      make_container_view>(control);
}

/// Whether the control shows when its holder does.
bool takes_room(const Control& control)
{
    const Rect bounds = control.bounds();
    return control.visible && control.is_on_top() && bounds.width > 0 && bounds.height > 0;
}

} // namespace

ViewTree::ViewTree(Form& form, View& root) : form_(form), root_(root), views_{{&form, &root}}
{
    commit_timer_.setSingleShot(true);
    commit_timer_.callOnTimeout([this] { commit(); });
    // Marking the form itself makes the first frame build the tree: show_members() adds the views
    // of its members, and add_view() goes down from each.
    control_changed(form);
}

View* ViewTree::view_of(Control* control) const
{
    const auto found = views_.find(control);
    return found == views_.end() ? nullptr : found->second;
}

View& ViewTree::view_at(QPoint point) const
{
    // The deepest widget may be a mere part of a view, so the search climbs to the nearest parent
    // that is one.
    for (QWidget* widget = root_.widget().childAt(point); widget; widget = widget->parentWidget()) {
        if (auto* view = dynamic_cast<View*>(widget))
            return *view;
    }
    return root_;
}

View* ViewTree::focused_view() const
{
    Control* active = form_.activecontrol();
    return active && active->is_shown() && active->is_usable() ? view_of(active) : nullptr;
}

void ViewTree::control_changed(Control& control)
{
    changed_by_code_.insert(&control);
    frame_.request();
}

void ViewTree::commit()
{
    // Tested afresh each round, since a handler may release the form or queue more controls.
    while (!changed_by_user_.empty() && !form_.is_released()) {
        // A value that code has written meanwhile is the newer one.
        catch_up();
        Control* control = changed_by_user_.front();
        // Taken off before the handler runs, so that a further change can queue the control again.
        changed_by_user_.erase(changed_by_user_.begin());
        const host::Running running(*control, "interactivechange");
        if (View* view = view_of(control))
            view->commit();
    }
}

void ViewTree::show_changes()
{
    if (form_.is_released())
        return;
    // The set is emptied first, so that a change noted during the loop lands in a new set and does
    // not disturb the iteration.
    for (Control* control : std::exchange(changed_by_code_, {}))
        show_change(*control);
    show_focus();
}

void ViewTree::show_change(Control& control)
{
    View* view = view_of(&control);
    // A removed view counts as absent below, so the holder makes a new one if the control takes
    // room.
    if (view && !view->suits_control())
        remove_view(*std::exchange(view, nullptr));
    if (view) {
        view->catch_up();
        show_members(*view);
    }
    View* holder = view_of(control.holder());
    if (!holder)
        return;
    if (dynamic_cast<Page*>(&control))
        holder->catch_up(); // for its tab
    // isHidden() tells the widget's own state, even inside a hidden parent.
    if (takes_room(control) != (view && !view->widget().isHidden()))
        show_members(*holder);
}

void ViewTree::show_members(View& holder)
{
    QWidget* above = nullptr;
    for (const auto& member : holder.control().members() | std::views::reverse) {
        auto* control = dynamic_cast<Control*>(member.get());
        View* view = view_of(control);
        if (!view && control && takes_room(*control)) {
            view = &add_view(*control, holder);
            // A new widget lands on top of its siblings. With members A, B, C, a late B goes under
            // C and so stays above A.
            if (above)
                view->widget().stackUnder(above);
        } else if (view && dynamic_cast<Page*>(control)) {
            view->catch_up(); // its frame gives it its size
        }
        if (!view)
            continue;
        view->widget().setVisible(takes_room(*control));
        above = &view->widget();
    }
}

View& ViewTree::add_view(Control& control, View& holder)
{
    View& view = *make_view(control);
    views_[&control] = &view;
    view.on_user_change = [this, &control] { note_user_change(control); };
    // The parent now owns the widget. setParent() also hides it, so show_members() must set its
    // visibility afterwards.
    view.widget().setParent(&holder.widget());
    // Only the form moves the focus.
    view.widget().setFocusPolicy(Qt::NoFocus);
    view.widget().setContextMenuPolicy(Qt::PreventContextMenu);
    view.catch_up();
    show_members(view);
    return view;
}

void ViewTree::remove_view(View& view)
{
    // isAncestorOf() holds for the widget itself too, so the view goes together with those inside
    // it.
    std::erase_if(views_, [&view](const auto& entry) {
        const bool goes = view.widget().isAncestorOf(&entry.second->widget());
        if (goes)
            entry.second->on_user_change = [] {};
        return goes;
    });
    EventLoop::the().retire(std::unique_ptr<QWidget>(&view.widget()));
}

void ViewTree::show_focus() const
{
    View* focused = focused_view();
    QWidget& wanted = focused ? focused->widget() : root_.widget();
    if (root_.widget().focusWidget() != &wanted)
        wanted.setFocus(Qt::OtherFocusReason);
}

void ViewTree::note_user_change(Control& control)
{
    if (std::ranges::find(changed_by_user_, &control) == changed_by_user_.end())
        changed_by_user_.push_back(&control);
    commit_timer_.start(0);
}

} // namespace ui
