#include "sourcetree/library.h"

#include "host/core/class_info.h"
#include "sourcetree/bursttest.h"
#include "sourcetree/scripttest.h"
#include "sourcetree/splash.h"

namespace forms {

void register_forms()
{
    ui::register_forms<splash, scripttest, bursttest>();
}

} // namespace forms
