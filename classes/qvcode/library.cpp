#include "classes/qvcode/library.h"

#include "classes/qvcode/filedatesandtimes.h"
#include "classes/qvcode/getfname.h"
#include "classes/qvcode/qvctypesandsizes.h"
#include "classes/qvcode/qvprinterglobalcode.h"
#include "host/core/registry.h"

namespace classes {

void register_qvcode()
{
    host::register_classes<getfname, qvctypesandsizes, qvprinterglobalcode, filedatesandtimes>();
}

} // namespace classes
