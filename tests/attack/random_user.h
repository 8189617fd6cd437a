#pragma once

#include "host/ui/form.h"
#include "tests/support/started_host.h"

#include <random>

namespace tests {

bool is_rendering(const ui::Form& form);

/// Opens, works and closes forms without any sense, through real input. The seed decides every step.
class RandomUser {
public:
    RandomUser(StartedHost& host, unsigned seed);

    /// May be called again from within the step that it takes.
    void act();

private:
    int between(int least, int most) { return least + static_cast<int>(random_() % (most - least + 1)); }
    const auto& one_of(const auto& choices) { return choices[random_() % std::size(choices)]; }

    void prepare_answers();
    void open_form();
    void work(ui::Form& form);
    void work_anything(ui::Control& control);
    /// Does what the control is there for, which leads further into a form than blind input does.
    void use(ui::Control& control);

    StartedHost& host_;
    std::mt19937 random_;
    std::vector<std::string> files_;
    std::weak_ptr<ui::Form> current_form_;
};

} // namespace tests
