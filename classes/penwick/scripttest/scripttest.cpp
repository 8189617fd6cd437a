#include "classes/penwick/scripttest/scripttest.h"

#include "host/core/class_info.h"
#include "host/core/value_text.h"

namespace classes {

const host::ClassInfo& scripttest::info()
{
    static const auto info = host::describe<scripttest, ViewerForm>("scripttest");
    return info;
}

int scripttest::left_after_zoom() const
{
    return host::whole((viewer.Image1.left - bitmap_zoomwidth.number()) / 2);
}

void scripttest::after_fit()
{
    qvhscrollbar1.value_assign(bitmap_width / 2);
    qvvscrolbar1.value_assign(bitmap_height / 2);
}

void scripttest::after_show()
{
    ceditbox2.value_assign(host::number_text(qvhscrollbar1.scrollbarmax())
                           + host::number_text(qvhscrollbar1.largechange())
                           + host::number_text(qvhscrollbar1.smallchange()));
}

} // namespace classes
