#include "classes/qvbaseclasses/library.h"

#include "classes/qvbaseclasses/code_bases.h"
#include "classes/qvbaseclasses/control_bases.h"
#include "classes/qvbaseclasses/formbase.h"
#include "classes/qvbaseclasses/gdibase.h"
#include "classes/qvbaseclasses/win32base.h"
#include "host/core/registry.h"

namespace classes {

void register_qvbaseclasses()
{
    host::register_classes<qvbaseclass, formbase>();
    host::register_classes<codebase, win32base, structbase, gdibase, qvprintersbase, recordsbase, appbase, qvinet,
                           win32datetimebase, chapterbase, incdecbase>();
    host::register_classes<controlsbase, hstcontrolsbase, qvcontrolsbase, qvinviscontrolsbase, qvvisctrlsbase,
                           qvclickablecontrolsbase, qvtextualcontrolsbase, qvcompositcontrolsbase, qvgroupcontrolsbase,
                           qvslidersbase, qvvtlistsbase, qvvlcombobase, qvvtlistbase>();
    ui::register_forms<formbase>();
}

} // namespace classes
