#pragma once

#include "quorframe/qvbase.h"

namespace quorframe {

/// A number within a range. Every assignment of it, and every change of the range, runs `myichangecommand`.
class qvscrollbar : public qvbase {
    PUBLISHED_CLASS
public:
    qvscrollbar();

    host::Value value() override;
    /// Held within the range.
    void value_assign(const host::Value& value) override;

    /// A limit that would leave the range empty, or make it 2147483600 wide, is ignored.
    double scrollbarmin() const { return minimum_; }
    void scrollbarmin_assign(const host::Value& limit);
    double scrollbarmax() const { return maximum_; }
    void scrollbarmax_assign(const host::Value& limit);

    /// The steps of the track and of the arrows. Outside 1 to 32767 they become 1.
    double largechange() const { return large_step_; }
    void largechange_assign(const host::Value& step);
    double smallchange() const { return small_step_; }
    void smallchange_assign(const host::Value& step);

    /// Up is towards the minimum.
    void bumpup(double step) { value_assign(position_ - step); }
    void bumpdown(double step) { value_assign(position_ + step); }

    void interactivechange() { run_command(myichangecommand); }
    /// Runs after every step of a drag.
    virtual void scrollevent() {}

    void Click() override;
    void GotFocus() override;
    void LostFocus() override;

protected:
    void Init() override;

    /// From 0 at the minimum to 1 at the maximum.
    double fraction() const { return (position_ - minimum_) / (maximum_ - minimum_); }

    /// Where the vertical bar's track was last pressed.
    int mousedownx = 0;
    int mousedowny = 0;

private:
    void change_range(double minimum, double maximum);

    double position_ = 1;
    double minimum_ = 1;
    double maximum_ = 100;
    double large_step_ = 10;
    double small_step_ = 1;
};

} // namespace quorframe
