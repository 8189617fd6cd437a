/*
 * Hands seven form classes to the ui registry in one call; a new form joins by its header above
 * and its type in the list.
 */
#include "sourcetree/library.h"

#include "host/core/class_info.h"
#include "sourcetree/about.h"
#include "sourcetree/basictest/basictest.h"
#include "sourcetree/bursttest.h"
#include "sourcetree/drawandfilltest/drawandfilltest.h"
#include "sourcetree/scripttest.h"
#include "sourcetree/splash.h"
#include "sourcetree/texttest/texttest.h"

namespace forms {

void register_forms()
{
    ui::register_forms<splash, about, basictest, drawandfilltest, texttest, scripttest, bursttest>();
}

} // namespace forms
