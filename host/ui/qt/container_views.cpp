// The views of what holds other controls.

#include "host/ui/buttons.h"
#include "host/ui/containers.h"
#include "host/ui/qt/convert.h"
#include "host/ui/qt/picture_file.h"
#include "host/ui/qt/view.h"

#include <QPainter>
#include <QTabBar>

#include <algorithm>

namespace ui {

namespace {

/// A page, or any control that has nothing but a background.
class SurfaceView : public ViewOf<QWidget, Control> {
public:
    using ViewOf::ViewOf;

private:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), background()); }
};

class ContainerView : public ViewOf<QWidget, Container> {
public:
    using ViewOf::ViewOf;

private:
    void show_properties() override { tile_.follow(shown().picture); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), background());
        // The brush repeats the picture over the whole area. The background is painted first, so
        // it shows through transparent pixels.
        if (tile_.image())
            painter.fillRect(rect(), QBrush(*tile_.image()));
        paint_border(painter, rect(), shown().borderwidth, qt_colour(shown().bordercolor));
    }

    PictureFile tile_;
};

class GroupView : public ViewOf<QWidget, ButtonGroup> {
public:
    using ViewOf::ViewOf;

private:
    void paintEvent(QPaintEvent*) override { paint_field(shown().borderstyle != BorderStyle::none); }
};

/// Flat tabs; the one on top is joined to its page and carries the accent.
class TabBar : public QTabBar {
public:
    explicit TabBar(QWidget* parent) : QTabBar(parent)
    {
        // A click on a tab must not pull Qt's keyboard focus to the bar.
        setFocusPolicy(Qt::NoFocus);
        setUsesScrollButtons(false);
        // Tabs keep their hinted width; Qt would otherwise stretch them over the whole bar.
        setExpanding(false);
    }

private:
    static constexpr int least_padding = 4;
    static constexpr int best_padding = 16;
    static constexpr int accent_height = 3;

    int caption_width(int index) const { return fontMetrics().horizontalAdvance(tabText(index)); }

    /// Crowded tabs give up their padding before any caption is cut.
    QSize tabSizeHint(int index) const override
    {
        // What the captions leave free is shared among both sides of each tab. With four tabs and
        // captions of 240 in all, a bar of 400 leaves 160 / 8 = 20, cut to 16; a bar of 300 gives
        // 60 / 8 = 7; a bar of 250 gives 1, raised to 4. A negative rest also ends at 4.
        int spare = width();
        for (int each = 0; each < count(); ++each)
            spare -= caption_width(each);
        const int padding = std::clamp(spare / (2 * count()), least_padding, best_padding);
        return {caption_width(index) + 2 * padding, theme::tab_height};
    }

    // How far Qt may squeeze a tab when even the least padding does not fit; paint_tab() then
    // shortens the caption.
    QSize minimumTabSizeHint(int) const override { return {2 * best_padding, theme::tab_height}; }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        for (int index = 0; index < count(); ++index)
            paint_tab(painter, index);
    }

    void paint_tab(QPainter& painter, int index) const
    {
        const bool is_on_top = index == currentIndex();
        // Each tab after the first reaches one pixel to the left, so that neighbours share one
        // border line. Tabs that are not on top start lower by the height of the accent.
        const QRect area = tabRect(index).adjusted(index > 0 ? -1 : 0, is_on_top ? 0 : accent_height, 0, 0);
        painter.fillRect(area, qt_colour(theme::border));
        // Leaves a frame of one pixel of the border colour, except below the tab on top, where a
        // line would cut it off from its page.
        painter.fillRect(area.adjusted(1, 1, -1, is_on_top ? 0 : -1),
                         qt_colour(is_on_top ? theme::face : theme::backdrop));
        if (is_on_top)
            painter.fillRect(QRect(area.topLeft(), QSize(area.width(), accent_height)), qt_colour(theme::amber));

        const bool is_usable = isEnabled() && isTabEnabled(index);
        painter.setPen(qt_colour(!is_usable ? theme::disabled_text : is_on_top ? theme::ink : theme::text));
        // Placed by tabRect() rather than area, so captions stay level whether or not their tab is
        // raised.
        painter.drawText(tabRect(index).adjusted(0, accent_height, 0, 0), Qt::AlignCenter,
                         fontMetrics().elidedText(tabText(index), Qt::ElideRight, area.width() - least_padding));
    }
};

class PageFrameView : public ViewOf<QWidget, PageFrame> {
public:
    explicit PageFrameView(PageFrame& frame) : ViewOf(frame)
    {
        connect(&tabs_, &QTabBar::currentChanged, this, [this] { on_user_change(); });
    }

private:
    void show_properties() override
    {
        // Adding, removing or selecting tabs emits currentChanged, which would be taken for a
        // change by the user.
        const QSignalBlocker quiet(tabs_);
        tabs_.setGeometry(0, 0, place().width(), theme::tab_height);
        tabs_.setVisible(shown().tabs);
        // Tabs come and go at the end only; the loop below then gives each its caption, so new
        // ones can start empty.
        while (tabs_.count() > shown().pagecount())
            tabs_.removeTab(tabs_.count() - 1);
        while (tabs_.count() < shown().pagecount())
            tabs_.addTab({});
        for (int index = 0; index < tabs_.count(); ++index) {
            // Pages count from 1, tabs from 0; commit() converts the other way.
            const Page& page = shown().page(index + 1);
            tabs_.setTabText(index, to_qt(page.caption.get()));
            tabs_.setTabEnabled(index, page.enabled);
        }
        // Comes last because the tab must exist, and because Qt may move the current index when a
        // tab is removed or disabled.
        tabs_.setCurrentIndex(shown().activepage() - 1);
    }

    void commit() override { shown().set_activepage(tabs_.currentIndex() + 1); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // The frame starts one pixel above the page. The tab bar is a child widget, so it is
        // painted over the frame where they overlap.
        paint_border(painter, rect().adjusted(0, shown().page_bounds().top - 1, 0, 0), 1,
                     qt_colour(shown().bordercolor));
    }

    // Both a member and a Qt child: it is destroyed as a member first and then leaves its parent's
    // list, so it is not deleted twice.
    TabBar tabs_{this};
};

} // namespace

View* make_container_view(Control& control)
{
    // SurfaceView stands last because every control is a Control, and it would otherwise take the
    // place of the special views.
    return first_view<view_if<ContainerView, Container>, view_if<PageFrameView, PageFrame>,
                      view_if<GroupView, ButtonGroup>, view_if<SurfaceView, Control>>(control);
}

} // namespace ui
