// Controls are models: their properties live here, and work without a window. While a control is visible on an open
// form a widget shows it, and catches up with what code has written at most once a frame.
#pragma once

#include "host/core/object.h"
#include "host/ui/theme.h"

#include <functional>

namespace ui {

class Control;
class Form;

/// A property that a widget shows. It reads and is written like the plain field.
template<class T>
class Property {
public:
    using WatchedType = T;

    explicit Property(Control* owner, T initial = {}) : owner_(*owner), value_(std::move(initial)) {}
    Property(const Property&) = delete;

    Property& operator=(T value);
    Property& operator=(const Property& other) { return *this = other.value_; }

    const T& get() const { return value_; }
    operator const T&() const { return value_; }
    const T* operator->() const { return &value_; }

    template<class Other>
    bool operator==(const Other& other) const
    {
        return value_ == other;
    }

private:
    Control& owner_;
    T value_;
};

struct Point {
    int x = 0;
    int y = 0;
};

struct Rect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

/// The bits of a shift state.
enum Modifier { shift_key = 1, ctrl_key = 2, alt_key = 4 };

struct MouseEvent {
    /// 1 left, 2 right, 4 middle; of a wheel event the direction, 120 a notch forward and -120 back.
    int button = 0;
    int shift = 0;
    /// In the form's coordinates.
    int x = 0;
    int y = 0;
};

struct KeyEvent {
    /// A character's code, a letter with Ctrl as the small letter, or one of those below.
    int code = 0;
    int shift = 0;

    static constexpr int home = 1;
    static constexpr int page_down = 3;
    static constexpr int right_arrow = 4;
    static constexpr int up_arrow = 5;
    static constexpr int end = 6;
    static constexpr int delete_ = 7;
    static constexpr int backspace = 8;
    static constexpr int tab = 9;
    static constexpr int enter = 13;
    static constexpr int shift_tab = 15;
    static constexpr int page_up = 18;
    static constexpr int left_arrow = 19;
    static constexpr int insert = 22;
    static constexpr int down_arrow = 24;
    static constexpr int escape = 27;
};

enum class BackStyle { transparent, opaque };
enum class BorderStyle { none, single };

class Control : public host::Object {
    PUBLISHED_CLASS
public:
    /// In pixels, within what holds the control. Members lie above one another in the order of their addition.
    Property<int> left{this};
    Property<int> top{this};
    Property<int> width{this, 100};
    Property<int> height{this, theme::row_height};

    Property<bool> visible{this, true};
    Property<bool> enabled{this, true};
    Property<bool> tabstop{this, true};
    /// The place in the tab order among its siblings; equals go in the order of their addition.
    Property<int> tabindex{this};

    Property<BackStyle> backstyle{this, BackStyle::opaque};
    Property<int> backcolor{this, theme::face};
    Property<int> forecolor{this, theme::text};
    Property<int> bordercolor{this, theme::border};
    /// 0 the control's own, 1 arrow, 2 cross, 3 I-beam, 11 hourglass, 15 hand.
    Property<int> mousepointer{this};
    Property<std::string> tooltiptext{this};
    /// Shown while the control has the focus.
    Property<std::string> statusbartext{this};

    void move(Rect to);
    virtual Rect bounds() const { return {left, top, width, height}; }
    Point origin_in_form() const;

    Form* form();
    /// The control that holds this one; null for a form, or outside any.
    Control* holder() const;
    /// The members that are controls, in tab order.
    std::vector<Control*> children() const;

    /// False for a page that is not the active one.
    virtual bool is_on_top() const { return true; }
    /// Visible, like everything that holds it, and on no hidden page.
    bool is_shown() const;
    /// Enabled, like everything that holds it.
    bool is_usable() const;

    /// What holds controls passes the focus to the first of them that takes it. Without one nothing happens.
    void setfocus();
    virtual bool takes_focus() const { return false; }

    /// Has the widget catch up. A write to a property does so by itself.
    void refresh();

    // The event handlers. A class overrides them; a member's holder fills the slots below, which they run.
    virtual void Click() { fire(on_click); }
    virtual void DblClick() { fire(on_double_click); }
    virtual void RightClick() { fire(on_right_click); }
    virtual void MouseDown(const MouseEvent& event) { fire(on_mouse_down, event); }
    virtual void MouseUp(const MouseEvent& event) { fire(on_mouse_up, event); }
    virtual void MouseMove(const MouseEvent& event) { fire(on_mouse_move, event); }
    virtual void MouseWheel(const MouseEvent& event) { fire(on_mouse_wheel, event); }
    /// Runs before the key has its usual effect.
    virtual void KeyPress(const KeyEvent& event) { fire(on_key_press, event); }
    /// What holds controls gets these when the focus enters or leaves it.
    virtual void GotFocus() { fire(on_got_focus); }
    virtual void LostFocus() { fire(on_lost_focus); }

    std::function<void()> on_click, on_double_click, on_right_click, on_got_focus, on_lost_focus;
    std::function<void(const MouseEvent&)> on_mouse_down, on_mouse_up, on_mouse_move, on_mouse_wheel;
    std::function<void(const KeyEvent&)> on_key_press;

protected:
    template<class... Event>
    static void fire(const std::function<void(const Event&...)>& slot, const Event&... event)
    {
        if (slot)
            slot(event...);
    }

    /// Runs when the width or the height has changed, so that a class can arrange its members.
    virtual void Resize() {}

    void member_added(Object&) override { refresh(); }

private:
    template<class T>
    friend class Property;

    void property_changed(const void* property);
    Control* first_to_take_focus();
};

template<class T>
Property<T>& Property<T>::operator=(T value)
{
    if (value_ != value) {
        value_ = std::move(value);
        owner_.property_changed(this);
    }
    return *this;
}

enum class Alignment { left, right, centre };

/// A control that shows text.
class TextControl : public Control {
    PUBLISHED_CLASS
public:
    Property<std::string> fontname{this, theme::font_name};
    Property<int> fontsize{this, theme::font_size};
    Property<bool> fontbold{this};
    Property<bool> fontitalic{this};
    Property<bool> fontunderline{this};
    Property<bool> fontstrikethru{this};
    Property<bool> righttoleft{this};
    Property<Alignment> alignment{this};
    Property<int> disabledforecolor{this, theme::disabled_text};
    Property<int> disabledbackcolor{this, theme::face};
};

} // namespace ui
