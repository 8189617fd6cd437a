/*
 * Gives each test an open form of 600 by 400 and helpers to fill it, find the widget behind a
 * control and read a pixel. Handlers made by the loggers append to one shared log, which a test
 * takes and compares.
 */
#pragma once

#include "host/ui/buttons.h"
#include "host/ui/displays.h"
#include "host/ui/lists.h"
#include "host/ui/qt/form_view.h"
#include "host/ui/text_inputs.h"
#include "tests/support/gtest/host_test.h"
#include "tests/support/gtest/real_input.h"

#include <fmt/core.h>

namespace tests {

/// An open, empty form, and a log for its controls' handlers.
class FormTest : public HostTest {
protected:
    FormTest()
    {
        form.move({0, 0, 600, 400});
        form.show();
    }

    template<class T>
    T& add(const std::string& name, ui::Rect place, ui::Control* holder = nullptr)
    {
        // The place is relative to the holder, or to the form when there is none.
        T& control = (holder ? *holder : form).add<T>(name);
        control.move(place);
        return control;
    }

    /// Null when the control has none.
    template<class Widget = QWidget>
    Widget* widget_of(ui::Control& control)
    {
        // Pending events have to run first, because widgets follow the controls with a delay.
        settle();
        return dynamic_cast<Widget*>(ui::FormView::of(form)->views().view_of(&control));
    }

    std::function<void()> logger(const std::string& entry)
    {
        return [this, entry] { log_.push_back(entry); };
    }

    std::function<void(const ui::MouseEvent&)> mouse_logger(const std::string& entry)
    {
        return [this, entry](const ui::MouseEvent& event) {
            log_.push_back(fmt::format("{} {} {} {},{}", entry, event.button, event.shift, event.x, event.y));
        };
    }

    // Empties the log, so each check sees only what came since the last one.
    std::vector<std::string> take_log() { return std::exchange(log_, {}); }
    int colour_at(int x, int y) { return screenshot(form).colour_at(x, y); }

    std::shared_ptr<ui::Form> shared_form = host::create<ui::Form>();
    ui::Form& form = *shared_form;

private:
    std::vector<std::string> log_;
};

} // namespace tests
