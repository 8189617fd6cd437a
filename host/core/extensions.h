// Loads native extension libraries and calls their functions by name.
#pragma once

#include "host/core/args.h"

#include <optional>

struct NxlEntry;

namespace host {

enum class Loading { replacing, in_addition };

/// False and a host error when the file is missing or no extension library.
bool load_library(std::string_view path, Loading loading);
void unload_libraries();

/// By its file name without the extension, case ignored.
bool is_library_loaded(std::string_view name);

/// A function of a loaded library. The library stays in memory for as long as this lives.
class Function {
public:
    explicit Function(std::shared_ptr<const NxlEntry> entry) : entry_(std::move(entry)) {}

    std::string_view name() const;
    /// One letter a parameter, as registered.
    std::string_view parameter_types() const;

    /// The arguments go as they are given; the function checks them itself.
    Value operator()(const Args& args = {}) const;

private:
    std::shared_ptr<const NxlEntry> entry_;
};

/// Case ignored; the library loaded first wins.
std::optional<Function> find_function(std::string_view name);

/// A name that no library holds is a host error and yields false.
Value call_function(std::string_view name, const Args& args = {});

/// In the order of the tables.
std::vector<Function> loaded_functions();

} // namespace host
