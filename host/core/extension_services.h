// The host's side of the extension interface.
#pragma once

#include "host/core/args.h"
#include "host/extension/extension.h"

namespace host {

const NxlServices& extension_services();

/// Builds the parameter block, calls the entry point and collects its result.
Value call_entry_point(NxlFunction function, const Args& args);

/// Between calls there are none, unless a library leaks them.
size_t live_memory_handles();

} // namespace host
