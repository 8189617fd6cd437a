#include "classes/qvbaseclasses/formbase.h"

#include "host/core/class_info.h"
#include "host/core/frontend.h"
#include "host/core/registry.h"

#include <utility>

namespace classes {

const host::ClassInfo& formbase::info()
{
    static const auto info =
        host::describe<formbase, ui::Form>("formbase")
            .property("myhelptext", &formbase::myhelptext)
            .stored({"mypcount", "myp1", "myp2", "myp3", "myp4", "myp5", "ans", "myreferencenumber"}, false);
    return info;
}

void formbase::take_creation_arguments(const host::Args& args)
{
    constexpr size_t most = 5;
    for (size_t position = 1; position <= std::min(args.count(), most); ++position)
        arguments_.add(args[position]);
}

void formbase::Init()
{
    const host::Args arguments = std::exchange(arguments_, host::Args());
    set("mypcount", arguments.count());
    for (size_t position = 1; position <= arguments.count(); ++position)
        set("myp" + std::to_string(position), arguments[position]);
    set("ans", "");
    host::set_status_text(myhelptext);
    formInit(arguments);
}

void formbase::MouseMove(const ui::MouseEvent&)
{
    host::set_status_text(myhelptext);
}

void formbase::Destroy()
{
    const host::Value* application = host::find_variable("appclass");
    if (application && application->is_object())
        host::set_status_text(application->object()->get("mainmessagetext").text());
    formdestroy();
}

} // namespace classes
