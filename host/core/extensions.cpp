#include "host/core/extensions.h"

#include "host/core/errors.h"
#include "host/core/extension_services.h"
#include "host/core/files.h"
#include "host/core/text.h"
#include "platform/system/paths.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>

namespace host {

namespace {

struct Library {
    std::string name;
    std::vector<Function> functions;
};

std::vector<Library> libraries;
/// The keys are the names in the libraries' own tables.
std::unordered_map<std::string_view, Function, NameHash, NameEqual> functions_by_name;

const NxlTable* function_table(void* module)
{
    const auto load = reinterpret_cast<NxlLoad>(dlsym(module, NXL_LOAD_SYMBOL));
    int32_t version = 0;
    const NxlTable* table = load ? load(&extension_services(), &version) : nullptr;
    return version == NXL_INTERFACE_VERSION ? table : nullptr;
}

void add_library(std::string name, const std::shared_ptr<void>& module, const NxlTable* table)
{
    Library& library = libraries.emplace_back(Library{std::move(name)});
    for (; table; table = table->next) {
        for (int index = 0; index < table->entry_count; ++index) {
            const Function function({module, &table->entries[index]});
            library.functions.push_back(function);
            functions_by_name.emplace(function.name(), function);
        }
    }
}

} // namespace

bool load_library(std::string_view path, Loading loading)
{
    if (loading == Loading::replacing)
        unload_libraries();
    if (!file_exists(path)) {
        raise_error(ErrorCode::library_not_found, path);
        return false;
    }

    // With a folder in it, or the system would search its own library folders for the name.
    const auto file = std::filesystem::path(".") / platform::native_path(path);
    if (is_library_loaded(file.stem().string()))
        return true;
    void* opened = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    const auto module = opened ? std::shared_ptr<void>(opened, dlclose) : nullptr;
    const NxlTable* table = module ? function_table(opened) : nullptr;
    if (!table) {
        raise_error(ErrorCode::bad_library, path);
        return false;
    }
    add_library(file.stem(), module, table);
    return true;
}

void unload_libraries()
{
    functions_by_name.clear();
    libraries.clear();
}

bool is_library_loaded(std::string_view name)
{
    return std::ranges::any_of(libraries, [=](const Library& library) { return same_name(library.name, name); });
}

std::string_view Function::name() const
{
    return entry_->name;
}

std::string_view Function::parameter_types() const
{
    return entry_->parameter_types;
}

Value Function::operator()(const Args& args) const
{
    return call_entry_point(entry_->function, args);
}

std::optional<Function> find_function(std::string_view name)
{
    const Function* found = find_named(functions_by_name, name);
    return found ? std::optional(*found) : std::nullopt;
}

Value call_function(std::string_view name, const Args& args)
{
    if (const auto function = find_function(name))
        return (*function)(args);
    raise_error(ErrorCode::file_not_found, name);
    return {};
}

std::vector<Function> loaded_functions()
{
    std::vector<Function> all;
    for (const Library& library : libraries)
        all.insert(all.end(), library.functions.begin(), library.functions.end());
    return all;
}

} // namespace host
