#pragma once

#include <filesystem>

namespace fuzz {

/// From here on the kernel lets this process write only below the folder, and neither start a program nor open a
/// socket. Throws where the kernel cannot promise that.
void confine_to(const std::filesystem::path& folder);

} // namespace fuzz
