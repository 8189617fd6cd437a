#pragma once

#include "host/core/registry.h"
#include "host/ui/form.h"
#include "tests/support/gtest/host_test.h"
#include "tests/support/gtest/real_input.h"

namespace quorframe {

using host::Value;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// Its method `note` writes down its arguments, so that a test sees which command texts ran.
class NotingForm : public ui::Form {
    PUBLISHED_CLASS
public:
    std::vector<std::string> notes;
};

/// An open form to put controls on.
class FormTest : public tests::HostTest {
protected:
    FormTest();

    /// Below the one before, with commands that note "key", "change", "got" and "lost".
    template<class T>
    T& put(std::string name = "control")
    {
        T& control = form->add<T>(std::move(name));
        control.move({20, 20 + 70 * count_++, 200, 60});
        control.mykccommand = "form.note('key')";
        control.myichangecommand = "form.note('change')";
        control.mygotfocus = "form.note('got')";
        control.mylostfocus = "form.note('lost')";
        return control;
    }

    /// Those since the last call.
    std::vector<std::string> notes() { return std::exchange(form->notes, {}); }
    /// How many of the control's, the form's and the application's dirty flags are set.
    int dirty_flags(host::Object& control);
    /// A table of the fields `thekey` and `thedata`; answers the program's path of it.
    std::string make_table(const std::vector<std::pair<std::string, std::string>>& rows);

    std::shared_ptr<NotingForm> form = host::create<NotingForm>();

private:
    int count_ = 0;
};

} // namespace quorframe
