#include "app/randomfilenames.h"

#include "classes/qvbaseclasses/temporary_names.h"
#include "host/core/errors.h"
#include "host/core/extensions.h"
#include "host/core/registry.h"

namespace app {

namespace {

/// Far more than there are names, and little enough to fit into memory.
constexpr int largest_count = 1'000'000;

bool ensure_library()
{
    const auto folder = host::start_folder();
    return host::is_library_loaded("qv_nxl")
           || host::load_library((folder.empty() ? "" : folder + '\\') + "qv_nxl.nxl", host::Loading::in_addition);
}

} // namespace

void randomfilenames(host::Array& names, int count, std::string_view prefix, std::string_view extension)
{
    if (count < 1 || count > largest_count)
        return host::raise_error(host::ErrorCode::bad_argument);

    const auto wanted = static_cast<size_t>(count);
    std::vector<std::string> found;
    if (ensure_library())
        found = classes::free_temporary_names(wanted, 4 * wanted + 1, "", prefix, extension);
    found.resize(wanted);
    names = host::Array::of({found.begin(), found.end()});
}

} // namespace app
