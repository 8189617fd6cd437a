#pragma once

#include "classes/qvbaseclasses/control_bases.h"
#include "host/ui/timer.h"

namespace classes {

class qvinvtimer : public EmptyBase<"qvinvtimer", qvinviscontrolsbase> {
public:
    ui::Timer& Timer1 = add<ui::Timer>("Timer1");
};

} // namespace classes
