#include "app/randomfilenames.h"

#include "classes/qvbaseclasses/qvbaseclass.h"
#include "classes/qvbaseclasses/temporary_names.h"
#include "host/core/errors.h"

namespace app {

namespace {

/// Far more than there are names, and little enough to fit into memory.
constexpr int largest_count = 1'000'000;

} // namespace

void randomfilenames(host::Array& names, int count, std::string_view prefix, std::string_view extension)
{
    if (count < 1 || count > largest_count)
        return host::raise_error(host::ErrorCode::bad_argument);

    const auto wanted = static_cast<size_t>(count);
    std::vector<std::string> found;
    if (classes::require_extension_library())
        found = classes::free_temporary_names(wanted, 4 * wanted + 1, "", prefix, extension);
    found.resize(wanted);
    names = host::Array::of({found.begin(), found.end()});
}

} // namespace app
