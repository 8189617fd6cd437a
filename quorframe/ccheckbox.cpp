#include "quorframe/ccheckbox.h"

#include "host/core/class_info.h"
#include "host/core/value_text.h"

namespace quorframe {

namespace {

constexpr int focused_colour = host::rgb(0, 255, 255);
constexpr int unfocused_colour = host::rgb(192, 192, 192);

} // namespace

const host::ClassInfo& ccheckbox::info()
{
    static const auto info = host::describe<ccheckbox, DataControl>("ccheckbox")
                                 .property("mypchangecommand", &ccheckbox::mypchangecommand)
                                 .method("settodefault", &ccheckbox::settodefault);
    return info;
}

ccheckbox::ccheckbox()
{
    hasdefault = true;
    Check1.caption = "Check1";

    Check1.on_got_focus = [this] {
        announce_focus();
        Check1.backcolor = focused_colour;
    };
    Check1.on_lost_focus = [this] { Check1.backcolor = unfocused_colour; };
    Check1.on_click = [this] { run_command(mykccommand); };
    Check1.on_programmatic_change = [this] {
        // A check box has this switch only once somebody has added it.
        if (has_property("saveonprogrammaticchange") && get("saveonprogrammaticchange").logical())
            mark_stored_change();
        run_command(mypchangecommand.text());
    };
    Label1.on_click = [this] { Check1.Click(); };
}

void ccheckbox::Init()
{
    DataControl::Init();
    normalise_texts({"mypchangecommand"});
    mykeypress = host::number_or_default(mykeypress, 0);
}

void ccheckbox::value_assign(const host::Value& value)
{
    Check1.set_value(host::value_of_text(host::value_text(value), "L"));
}

} // namespace quorframe
