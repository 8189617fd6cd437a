// Controls that hold others.
#pragma once

#include "host/ui/control.h"

namespace ui {

/// The `addobject` of containers, pages and forms. A form cannot be added, nor a name that the holder has a use for.
bool add_object(Control& holder, const std::string& name, std::string_view class_name);

/// Cuts its members off at its edges.
class Container : public Control {
    PUBLISHED_CLASS
public:
    Property<int> borderwidth{this, 1};
    /// A file whose picture tiles the background.
    Property<std::string> picture{this};
};

/// Its frame gives it its place and size.
class Page : public Control {
    PUBLISHED_CLASS
public:
    /// The mouse slots start out passing their events to the frame.
    Page();

    Property<std::string> caption{this};

    Rect bounds() const override;
    bool is_on_top() const override;
};

class PageFrame : public Control {
    PUBLISHED_CLASS
public:
    Property<bool> tabs{this, true};

    int pagecount() const { return page_count_; }
    /// 0 to 99. New pages are named and captioned Page1, Page2 and so on.
    void set_pagecount(int count);
    /// Counted from 1; the page must exist.
    Page& page(int number) const { return *pages_.at(static_cast<size_t>(number - 1)); }

    /// 0 while there is no page.
    int activepage() const { return std::min(active_page_, page_count_); }
    /// A page that does not exist changes nothing.
    void set_activepage(int number);

    /// Where the pages lie within the frame.
    Rect page_bounds() const;

private:
    /// Pages beyond the count stay, hidden, since controls and variables may still refer to them.
    std::vector<Page*> pages_;
    int page_count_ = 0;
    int active_page_ = 1;
};

} // namespace ui
