#pragma once

#include "classes/penwick/engine/renderingengine.h"
#include "classes/qvcode/getfname.h"
#include "quorframe/layout/base_form.h"
#include "quorframe/layout/pages.h"

namespace classes {

/// A form whose first page edits, opens and saves a script. A subclass fills the second page.
class ScriptForm : public quorframe::BaseForm {
    PUBLISHED_CLASS
public:
    renderingengine& renderingengine1 = add<renderingengine>("renderingengine1");
    getfname& getfname1 = add<getfname>("getfname1");
    ui::PageFrame& Pageframe1;
    quorframe::ceditbox& ceditbox1;

    void script_new();
    /// The script stays when the dialog is cancelled or the file cannot be read.
    void script_open();
    void script_save();

protected:
    ScriptForm(const Design& design, std::string second_page_caption);

    const std::string& script() const { return ceditbox1.Edit1.text(); }
    ui::Page& second_page() const { return Pageframe1.page(2); }

    /// Fills the page with a box for monospaced text.
    static quorframe::ceditbox& place_listing(ui::Page& page, std::string name, std::string help);

    /// Tells the user why Open has left the script as it was.
    virtual void report_not_opened(std::string_view reason) = 0;
    /// Takes back what report_not_opened() told, once Open has succeeded.
    virtual void report_opened() {}

private:
    /// Nothing when the user cancels.
    std::optional<std::string> choose_file(std::string_view title);
};

} // namespace classes
