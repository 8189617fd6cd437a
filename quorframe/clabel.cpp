#include "quorframe/clabel.h"

#include "host/core/class_info.h"
#include "quorframe/converting.h"
#include "quorframe/key_table.h"

namespace quorframe {

const host::ClassInfo& clabel::info()
{
    static const auto info = host::describe<clabel, qvbase>("clabel").property("mydblclick", &clabel::mydblclick,
                                                                               converting(&clabel::mydblclick));
    return info;
}

clabel::clabel()
{
    hasstorage = false;
    hasreptdestination = false;
    Label1.caption = "Label";

    Label1.on_click = [this] { run_command(mykccommand); };
    Label1.on_double_click = [this] { DblClick(); };
    for (ui::Shape* border : borders())
        border->on_double_click = Label1.on_double_click;
    pass_wheel_of(Label1);
}

void clabel::value_assign(const host::Value& value)
{
    if (value.is_text())
        Label1.caption = value.text();
}

host::Value clabel::setup(std::string_view script_name, std::string_view file)
{
    Composite::setup(script_name, file);
    return true;
}

const KeyTable& clabel::keys() const
{
    return label_keys();
}

void clabel::DblClick()
{
    run_command(mydblclick);
    Composite::DblClick();
}

} // namespace quorframe
