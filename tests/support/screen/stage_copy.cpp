#include "tests/support/screen/stage_copy.h"

#include "tests/support/started_host.h"

namespace tests {

namespace fs = std::filesystem;

StageCopy::StageCopy()
{
    fs::copy(tests::start_folder().parent_path(), root() / "stage", fs::copy_options::recursive);
    // The build's own table holds whatever the developer's last run left there.
    fs::copy_file(PENWICK_SHIPPED_SETTINGS, settings(), fs::copy_options::overwrite_existing);
}

std::unique_ptr<Process> StageCopy::start(const fs::path& program, const fs::path& folder) const
{
    std::vector<std::string> command = {"env", "-i", "LANG=C.UTF-8",
                                        // Left unset, it would have Qt start a message bus that outlives the test.
                                        "DBUS_SESSION_BUS_ADDRESS=disabled:",
                                        // A sanitizer's finding must not pass for the program's own failure.
                                        // Qt's libraries keep no frame pointers, so only the slow unwinder gives
                                        // what they allocate a stack that a leak suppression can recognise. A short
                                        // one keeps the program fast enough for the tests' timing.
                                        "ASAN_OPTIONS=exitcode=99:fast_unwind_on_malloc=0:malloc_context_size=12",
                                        "UBSAN_OPTIONS=exitcode=99"};
    for (const std::string name : {"HOME", "TMPDIR", "XDG_RUNTIME_DIR"})
        command.push_back(name + '=' + root().string());
    // The leak checker's options name the suppressions, which hold for the program as for the tests.
    for (const std::string name : {"DISPLAY", "PATH", "LSAN_OPTIONS"}) {
        if (const char* value = std::getenv(name.c_str()))
            command.push_back(name + '=' + value);
    }
    command.push_back(program);
    return std::make_unique<Process>(command, folder, root() / "program.log");
}

} // namespace tests
