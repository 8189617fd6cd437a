/*
 * Shows a form as a top-level window and keeps the window's position and the form's left and top
 * in step. open_window() returns a FormWindow, which owns the view, opens it and passes the host's
 * calls on to it. Changes made by code reach the window through show_properties(), and moves by
 * the user come back through moveEvent(); position_ holds the last agreed place and tells the two
 * apart.
 */
#include "host/ui/qt/form_view.h"

#include "host/ui/qt/convert.h"
#include "host/ui/qt/drawable.h"
#include "host/ui/qt/event_loop.h"
#include "host/ui/qt/main_view.h"

#include <QPainter>
#include <QScreen>
#include <QWindow>

#include <algorithm>

namespace ui {

namespace {

constexpr QSize largest_form(8192, 8192);

Qt::WindowFlags window_flags(const Form& form, bool has_owner)
{
    // Only a dialog stays above its owner.
    Qt::WindowFlags flags = has_owner ? Qt::Dialog : Qt::Window;
    if (!form.titlebar)
        return flags | Qt::FramelessWindowHint;
    // CustomizeWindowHint drops the default title bar buttons, so minimise and maximise appear
    // only where the form asks for them.
    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    flags.setFlag(Qt::WindowMinimizeButtonHint, form.minbutton);
    flags.setFlag(Qt::WindowMaximizeButtonHint, form.maxbutton);
    return flags;
}

class FormWindow : public Window {
public:
    explicit FormWindow(Form& form) : view_(std::make_unique<FormView>(form)), drawable_(std::in_place, *view_)
    {
        view_->open();
    }

    ~FormWindow() override
    {
        // The drawable refers to the view as its client, and retire() may delete the view at once,
        // so the drawable has to go first.
        drawable_.reset();
        EventLoop::the().retire(std::move(view_));
    }

    FormView& view() const { return *view_; }

    void control_changed(Control& control) override { view_->views().control_changed(control); }
    void focus_moved() override { view_->views().focus_moved(); }
    int handle() const override { return Drawable::handle_of(view_.get()); }
    Point pointer() const override { return {view_->pointer().x(), view_->pointer().y()}; }

    void show_edit_menu(Control& field) override
    {
        view_->views().catch_up();
        if (View* view = view_->views().view_of(&field))
            view->show_edit_menu(view_->mapToGlobal(view_->pointer()));
    }

private:
    std::unique_ptr<FormView> view_;
    std::optional<Drawable> drawable_;
};

} // namespace

std::unique_ptr<Window> open_window(Form& form)
{
    return std::make_unique<FormWindow>(form);
}

FormView::FormView(Form& form) : ViewOf(form), form_alive_(form.share())
{
    QWidget* owner = MainView::if_shown();
    setParent(owner, window_flags(form, owner != nullptr));
    // A form without a title bar only shows something: the keys stay with the window that has them.
    setAttribute(Qt::WA_ShowWithoutActivating, !form.titlebar);
    // Spares Qt from erasing the background, which is sound only as long as paintEvent() fills the
    // entire exposed area.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

FormView::~FormView()
{
    // The views report to the tree, which goes before QWidget would delete them.
    qDeleteAll(findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

FormView* FormView::of(const Form& form)
{
    return form.window() ? &static_cast<FormWindow*>(form.window())->view() : nullptr;
}

void FormView::open()
{
    views_.catch_up();
    position_ = opening_position();
    shown().left = position_.x();
    shown().top = position_.y();
    move(position_);
    // Makes the native window, without which windowHandle() is null and cannot take the filter.
    // Until then show_properties() also leaves moving and showing to this method.
    create();
    windowHandle()->installEventFilter(&input_);
    setVisible(shown().visible);
}

QPoint FormView::pointer() const
{
    return input_.pointer().value_or(mapFromGlobal(QCursor::pos()));
}

void FormView::show_properties()
{
    const QRect wanted = View::place();
    setWindowTitle(to_qt(shown().caption.get()));
    // A form 0 wide gets a window 1 wide, and one 10000 wide gets 8192. A fixed size also keeps
    // the user from resizing it.
    setFixedSize(wanted.size().expandedTo({1, 1}).boundedTo(largest_form));
    if (!windowHandle())
        return;
    // Moves the window only when the form's place differs from the last agreed one, so a new
    // caption alone never shifts it.
    if (std::exchange(position_, wanted.topLeft()) != wanted.topLeft())
        move(position_);
    setVisible(shown().visible);
}

QPoint FormView::opening_position() const
{
    const QWidget* owner = parentWidget();
    const QRect room = (owner ? owner->screen() : screen())->availableGeometry();
    // The window manager has not framed this window yet, but will frame it like its owner.
    const QSize frame = owner && shown().titlebar ? owner->frameSize() - owner->size() : QSize(0, 0);
    // The frame counts towards the area, since move() places the frame's corner and the whole
    // framed window should fit on the screen.
    QRect area(View::place().topLeft(), size() + frame);
    // A maximised or minimised owner is no useful centre, so the form then goes to the middle of
    // the screen's available area.
    const bool is_on_owner = owner && owner->windowState() == Qt::WindowNoState && !shown().centres_on_screen;
    if (shown().autocenter)
        area.moveCenter(is_on_owner ? owner->frameGeometry().center() : room.center());
    return kept_in(area, room);
}

void FormView::paintEvent(QPaintEvent* event)
{
    QPainter(this).fillRect(event->rect(), qt_colour(shown().backcolor));
}

void FormView::moveEvent(QMoveEvent*)
{
    // The form has a new place that show_properties() has not applied yet. If position_ is (10,
    // 10) and code has set left to 50, storing the window's old place now would undo the 50.
    const bool is_moved_by_code = position_ != View::place().topLeft();
    if (is_moved_by_code || !isVisible())
        return;
    position_ = pos();
    shown().left = position_.x();
    shown().top = position_.y();
}

void FormView::closeEvent(QCloseEvent*)
{
    shown().release();
}

QPoint kept_in(const QRect& area, const QRect& room)
{
    // QRect's right() is left + width - 1, hence the + 1. In a room 1920 wide from 0, an area 400
    // wide at 1800 moves to 1520. One 2000 wide would land at -80, but the outer max keeps its
    // left edge at 0.
    return {std::max(room.left(), std::min(area.left(), room.right() + 1 - area.width())),
            std::max(room.top(), std::min(area.top(), room.bottom() + 1 - area.height()))};
}

} // namespace ui
