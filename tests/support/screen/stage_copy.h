#pragma once

#include "tests/support/scratch_folder.h"
#include "tests/support/screen/process.h"

#include <memory>

namespace tests {

/// The build's stage as a newcomer gets it, in a scratch folder that is also the program's home and temporary folder.
class StageCopy {
public:
    StageCopy();

    const std::filesystem::path& root() const { return scratch_.root(); }
    std::filesystem::path start_folder() const { return root() / "stage/penwick"; }
    std::filesystem::path settings() const { return start_folder() / "Inis/app.dbf"; }

    /// Runs a program with nothing of the user's environment that would change its looks.
    std::unique_ptr<Process> start(const std::filesystem::path& program, const std::filesystem::path& folder) const;
    std::unique_ptr<Process> start_penwick() const { return start("./penwick", start_folder()); }

private:
    ScratchFolder scratch_;
};

} // namespace tests
