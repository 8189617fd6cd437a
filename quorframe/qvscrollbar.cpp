/*
 * Keeps a position within a range and reports every assignment to it. New limits pass through
 * change_range() and come back to value_assign(), which clamps the position and calls
 * interactivechange(), so an accepted limit also counts as a change of the value. Limits, steps
 * and values are read by way of their text. The click and focus handlers run their command texts
 * before the base class takes over.
 */
#include "quorframe/qvscrollbar.h"

#include "host/core/class_info.h"
#include "host/core/value_text.h"

#include <algorithm>

namespace quorframe {

namespace {

constexpr double too_wide = 2147483600;
constexpr double largest_step = 32767;

double as_number(const host::Value& value)
{
    return host::number_of(host::value_text(value));
}

// A step outside 1 to 32767 becomes 1 and not the nearest limit: 40000 gives 1.
double as_step(const host::Value& value)
{
    const double step = as_number(value);
    return step >= 1 && step <= largest_step ? step : 1;
}

} // namespace

const host::ClassInfo& qvscrollbar::info()
{
    static const auto info =
        host::describe<qvscrollbar, qvbase>("qvscrollbar")
            .property("scrollbarmin", &qvscrollbar::scrollbarmin, &qvscrollbar::scrollbarmin_assign)
            .property("scrollbarmax", &qvscrollbar::scrollbarmax, &qvscrollbar::scrollbarmax_assign)
            .property("largechange", &qvscrollbar::largechange, &qvscrollbar::largechange_assign)
            .property("smallchange", &qvscrollbar::smallchange, &qvscrollbar::smallchange_assign)
            .property("mousedownx", &qvscrollbar::mousedownx)
            .property("mousedowny", &qvscrollbar::mousedowny)
            .read_only("mousemoveoffsetx", [](qvscrollbar& self) { return self.origin_in_form().x; })
            .read_only("mousemoveoffsety", [](qvscrollbar& self) { return self.origin_in_form().y; })
            .method("bumpup", &qvscrollbar::bumpup)
            .method("bumpdown", &qvscrollbar::bumpdown)
            .method("interactivechange", &qvscrollbar::interactivechange)
            .method("scrollevent", &qvscrollbar::scrollevent);
    return info;
}

qvscrollbar::qvscrollbar()
{
    mytype = "N";
    hasstorage = false;
    hasreptdestination = false;
    setoldvaluetoloadorcurrent = false;
}

void qvscrollbar::Init()
{
    qvbase::Init();
    // Each of these runs the change command, through which a form puts what it scrolls in its first place.
    scrollbarmax_assign(maximum_);
    scrollbarmin_assign(minimum_);
    value_assign(position_);
}

host::Value qvscrollbar::value()
{
    return host::value_of_text(host::value_text(position_), mytype);
}

void qvscrollbar::value_assign(const host::Value& value)
{
    // The clamp needs a minimum that is not above the maximum, which change_range() sees to. The
    // change is reported even if the position stays the same.
    position_ = std::clamp(as_number(value), minimum_, maximum_);
    interactivechange();
}

void qvscrollbar::scrollbarmin_assign(const host::Value& limit)
{
    change_range(as_number(limit), maximum_);
}

void qvscrollbar::scrollbarmax_assign(const host::Value& limit)
{
    change_range(minimum_, as_number(limit));
}

void qvscrollbar::change_range(double minimum, double maximum)
{
    // A refused range changes nothing and reports nothing. To go from 0..10 to 20..30, set the
    // maximum first, because a minimum of 20 is refused while the maximum is 10.
    if (minimum >= maximum || maximum - minimum >= too_wide)
        return;
    minimum_ = minimum;
    maximum_ = maximum;
    // Pulls the position into the new range: at 80, a new maximum of 50 moves it to 50.
    value_assign(position_);
}

void qvscrollbar::largechange_assign(const host::Value& step)
{
    large_step_ = as_step(step);
}

void qvscrollbar::smallchange_assign(const host::Value& step)
{
    small_step_ = as_step(step);
}

void qvscrollbar::Click()
{
    run_command(mykccommand);
    qvbase::Click();
}

void qvscrollbar::GotFocus()
{
    announce_focus();
    qvbase::GotFocus();
}

void qvscrollbar::LostFocus()
{
    run_command(mylostfocus);
    qvbase::LostFocus();
}

} // namespace quorframe
