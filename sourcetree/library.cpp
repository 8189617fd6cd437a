#include "sourcetree/library.h"

#include "host/core/class_info.h"
#include "sourcetree/splash.h"

namespace forms {

void register_forms()
{
    ui::register_forms<splash>();
}

} // namespace forms
