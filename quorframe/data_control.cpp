#include "quorframe/data_control.h"

#include "host/core/class_info.h"
#include "host/core/registry.h"
#include "host/core/value_text.h"
#include "host/ui/form.h"
#include "quorframe/converting.h"

namespace quorframe {

const host::ClassInfo& DataControl::info()
{
    static const auto info = host::describe<DataControl, qvbase>("datacontrol")
                                 .property("mydefault", &DataControl::mydefault)
                                 .property("myincdec", &DataControl::myincdec, converting(&DataControl::myincdec))
                                 .property("mykeypress", &DataControl::mykeypress);
    return info;
}

void DataControl::take_as_input(ui::Input& input)
{
    input_ = &input;
    input.on_interactive_change = [this] {
        mark_stored_change();
        run_command(myichangecommand);
    };
    input.on_key_press = [this](const ui::KeyEvent& key) {
        if (!take_key(key))
            run_command(mykccommand);
    };
}

void DataControl::Init()
{
    Composite::Init();
    normalise_texts({"myincdec", "mydefault", "mykeypress"});
}

host::Value DataControl::value()
{
    return converted(input_->value(), host::is_blank(mytype) ? inner_type() : mytype);
}

void DataControl::value_assign(const host::Value& value)
{
    const host::Running running(*this);
    input_->set_value(converted(value, inner_type()));
}

void DataControl::settodefault()
{
    if (host::value_text(hasdefault) == "T")
        value_assign(mydefault);
}

host::Value DataControl::converted(const host::Value& value, const std::string& type)
{
    if (value.is_text() && type == "C")
        return value;
    return call_incdec("stodata", {call_incdec("dtostring", {value}), type});
}

host::Value DataControl::call_incdec(std::string_view method, const host::Args& args)
{
    return incdec_ ? incdec_->call(method, args) : args[1];
}

bool DataControl::take_key(const ui::KeyEvent& key)
{
    mykeypress = key.code;
    const Step step = host::is_blank(myincdec) ? Step::none : step_of(key);
    if (step == Step::none)
        return false;
    const std::string type = host::is_blank(mytype) ? "C" : mytype;
    input_->set_value(call_incdec(step == Step::up ? "incit" : "decit", {input_->value(), myincdec, type}));
    return true;
}

DataControl::Step DataControl::step_of_ctrl_key(const ui::KeyEvent& key)
{
    if ((key.shift & ~ui::shift_key) != ui::ctrl_key)
        return Step::none;
    if (key.code == 'd')
        return Step::up;
    return key.code == 'l' ? Step::down : Step::none;
}

void DataControl::mark_stored_change()
{
    if (!hasstorage)
        return;
    if (form())
        form()->add_property("imdirty", true);
    imdirty = true;
    host::variable("formdirty") = true;
}

void DataControl::become_current()
{
    if (form())
        form()->add_property("currentQVFormControl", name);
}

void DataControl::end_editing()
{
    host::variable("theundotext") = "";
    run_command(mylostfocus);
}

} // namespace quorframe
