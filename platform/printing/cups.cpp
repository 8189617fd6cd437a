#include "platform/printing/cups.h"

#include <dlfcn.h>

#include <optional>

namespace platform {

namespace {

template<class Function>
bool resolve(void* library, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(dlsym(library, name));
    return function != nullptr;
}

std::optional<Cups> load()
{
    void* library = dlopen("libcups.so.2", RTLD_LAZY | RTLD_LOCAL);
    Cups functions{};
#define PENWICK_CUPS_RESOLVE(name) &&resolve(library, #name, functions.name)
    const bool is_complete = library PENWICK_CUPS_FUNCTIONS(PENWICK_CUPS_RESOLVE);
#undef PENWICK_CUPS_RESOLVE
    return is_complete ? std::optional(functions) : std::nullopt;
}

} // namespace

const Cups* cups()
{
    static const auto functions = load();
    return functions ? &*functions : nullptr;
}

} // namespace platform
