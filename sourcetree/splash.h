#pragma once

#include "host/ui/form.h"
#include "host/ui/timer.h"
#include "quorframe/ccimage.h"

namespace forms {

/// The picture that greets the user. It goes after five seconds, or at a click.
class splash : public ui::Form {
    PUBLISHED_CLASS
public:
    splash();

    quorframe::ccimage& Ccimage1 = add<quorframe::ccimage>("Ccimage1");
    ui::Timer& Timer1 = add<ui::Timer>("Timer1");
};

} // namespace forms
