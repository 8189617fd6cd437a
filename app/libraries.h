#pragma once

namespace app {

/// Makes every class, form and program of Penwick known to the host by its name.
void register_libraries();

} // namespace app
