#pragma once

#include "classes/penwick/scripttest/script_form.h"
#include "host/core/registry.h"
#include "tests/support/gtest/host_test.h"
#include "tests/support/gtest/real_input.h"

namespace tests {

/// Works one of the script forms through its controls.
class ScriptFormTest : public HostTest {
protected:
    /// Shows the form, which also becomes the variable `f`.
    void open(const std::shared_ptr<host::Object>& form)
    {
        host::variable("f") = form;
        form_ = std::dynamic_pointer_cast<classes::ScriptForm>(form);
        form_->show();
    }

    /// Turns to the button's page first.
    void press(std::string_view button)
    {
        const int page = form_->Pageframe1.page(1).member(button) ? 1 : 2;
        if (form_->Pageframe1.activepage() != page)
            click_tab(form_->Pageframe1, page);
        click(dynamic_cast<ui::Control&>(*form_->Pageframe1.page(page).member(button)));
    }

    const std::string& script() const { return form_->ceditbox1.Edit1.text(); }
    void set_script(const std::string& text) { form_->ceditbox1.value_assign(text); }

    std::shared_ptr<classes::ScriptForm> form_;
};

} // namespace tests
