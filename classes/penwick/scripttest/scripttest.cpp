/*
 * Adds the step after each showing of the page: the status box gets the horizontal bar's maximum,
 * large change and small change, with nothing added between them.
 */
#include "classes/penwick/scripttest/scripttest.h"

#include "host/core/class_info.h"
#include "host/core/value_text.h"

namespace classes {

const host::ClassInfo& scripttest::info()
{
    static const auto info = host::describe<scripttest, ViewerForm>("scripttest");
    return info;
}

void scripttest::after_show()
{
    ceditbox2.value_assign(host::number_text(qvhscrollbar1.scrollbarmax())
                           + host::number_text(qvhscrollbar1.largechange())
                           + host::number_text(qvhscrollbar1.smallchange()));
}

} // namespace classes
