#pragma once

#include "host/core/extension_services.h"
#include "tests/support/started_host.h"

#include <dlfcn.h>

namespace tests {

/// While this lives, the loaded library uses these services in place of the host's: replace one to watch it or to
/// make it fail.
class AlteredServices : public NxlServices {
public:
    AlteredServices() : NxlServices(host::extension_services()) { attach(*this); }
    AlteredServices(const AlteredServices&) = delete;

    ~AlteredServices()
    {
        attach(host::extension_services());
        dlclose(module_);
    }

private:
    void attach(const NxlServices& services) const
    {
        int32_t version = 0;
        reinterpret_cast<NxlLoad>(dlsym(module_, NXL_LOAD_SYMBOL))(&services, &version);
    }

    void* module_ = dlopen((start_folder() / "qv_nxl.nxl").c_str(), RTLD_NOW);
};

} // namespace tests
