#pragma once

#include "classes/penwick/scripttest/script_form.h"

namespace forms {

/// A developer's bench for the routines with which the engine splits a script. No menu opens it.
class bursttest : public classes::ScriptForm {
    PUBLISHED_CLASS
public:
    bursttest();

    quorframe::ceditbox& resultbox = place_listing(second_page(), "resultbox", "View The Results Of The Burst");
    quorframe::ceditbox& errorsbox = add_code_box(0, "errors", " Errors", "Last Error Code");
    quorframe::ceditbox& statusbox = add_code_box(1, "status", " Status", "Status");

    /// Splits the script into lines, and lists them.
    void burst();
    /// Times splitting the script at its first "=".
    void burst_custom();
    void clear_text() { resultbox.value_assign(""); }

protected:
    void report_not_opened(std::string_view reason) override;

private:
    quorframe::ceditbox& add_code_box(int column, const std::string& stem, std::string label, const std::string& help);
};

} // namespace forms
