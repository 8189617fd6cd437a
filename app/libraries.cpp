#include "app/libraries.h"

#include "app/configuration.h"
#include "app/main_program.h"
#include "app/menu.h"
#include "app/onerror.h"
#include "app/randomfilenames.h"
#include "app/startup.h"
#include "classes/gdiplus/library.h"
#include "classes/penwick/engine/library.h"
#include "classes/penwick/scripttest/library.h"
#include "classes/printers/library.h"
#include "classes/qvbaseclasses/library.h"
#include "classes/qvcode/library.h"
#include "classes/qvinvisiblecontrols/library.h"
#include "classes/struct/library.h"
#include "classes/win32_datetime/library.h"
#include "classes/win32_structures/library.h"
#include "host/core/registry.h"
#include "incdec/library.h"
#include "quorframe/library.h"
#include "sourcetree/library.h"

namespace app {

void register_libraries()
{
    classes::register_qvbaseclasses();
    classes::register_gdiplus();
    classes::register_engine();
    classes::register_qvinvisiblecontrols();
    classes::register_qvcode();
    classes::register_struct();
    classes::register_win32_structures();
    classes::register_win32_datetime();
    classes::register_printers();
    classes::register_scripttest();
    quorframe::register_controls();
    quorframe::register_incdec();
    forms::register_forms();
    host::register_program("main", main);
    host::register_program("startup", startup);
    host::register_program("quitit", quitit);
    host::register_program("myError", myError);
    host::register_program("menu1", menu1);
    host::register_program("helpme", helpme);
    host::register_program("readCFG", readCFG);
    host::register_program("writeCFG", writeCFG);
    host::register_program("makeCFG", makeCFG);
    host::register_program("onerror", onerror);
    host::register_program("randomfilenames", randomfilenames);
}

} // namespace app
