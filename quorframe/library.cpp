#include "quorframe/library.h"

#include "host/core/class_info.h"
#include "host/core/registry.h"
#include "quorframe/ccheckbox.h"
#include "quorframe/ccimage.h"
#include "quorframe/ccmndbtn.h"
#include "quorframe/ccmndgroup.h"
#include "quorframe/ccombobox.h"
#include "quorframe/ccspinner.h"
#include "quorframe/ceditbox.h"
#include "quorframe/cgroupbtn.h"
#include "quorframe/clabel.h"
#include "quorframe/clistbox.h"
#include "quorframe/coptiongroup.h"
#include "quorframe/cshape.h"
#include "quorframe/ctextbox.h"
#include "quorframe/qvhscrollbar.h"
#include "quorframe/qvpageset.h"
#include "quorframe/qvvscrolbar.h"

namespace quorframe {

void register_controls()
{
    host::register_classes<qvbase, ceditbox, ctextbox, ccmndbtn, clabel, ccspinner, clistbox, clisttype0, clisttype1,
                           ccombobox, ccombotype0, ccombotype1, cgroupbtn, ccmndgroup, coptiongroup, ccheckbox, ccimage,
                           cshape, qvpageset, qvscrollbar, qvhscrollbar, qvvscrolbar>();
}

} // namespace quorframe
