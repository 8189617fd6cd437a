#pragma once

#include "quorframe/qvbase.h"

namespace quorframe {

/// A control around one native control. That one fills it, until somebody gives it a place or a size of its own.
class Composite : public qvbase {
public:
    /// Passes the state on to the inner control, its buttons if it is a group, and the caption.
    void enabled_assign(bool enabled) override;
    /// Answers 0, or 1 when it failed.
    host::Value setup(std::string_view script_name, std::string_view file) override;

protected:
    /// Its mouse moves show the help text.
    template<class T>
    T& add_inner(std::string member_name)
    {
        T& inner = add<T>(std::move(member_name));
        take_as_inner(inner);
        return inner;
    }

    /// Label1, which takes no room until somebody gives it some.
    ui::Label& add_caption();

    /// Runs after a setup that has succeeded.
    virtual void finish_setup() {}
    void Resize() override;

private:
    void take_as_inner(ui::Control& inner);

    ui::Control* inner_ = nullptr;
    ui::Label* caption_ = nullptr;
    /// The size that the inner control has while it fills this one.
    ui::Rect filled_;
};

} // namespace quorframe
