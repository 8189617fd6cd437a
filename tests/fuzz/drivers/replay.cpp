// Runs a target on the files that its arguments name, in builds without libFuzzer.
#include "host/core/files.h"
#include "tests/fuzz/target.h"

#include <iostream>

int main(int argc, char** argv)
{
    // Before the host moves to its start folder.
    std::vector<std::string> paths;
    for (int index = 1; index < argc; ++index)
        paths.push_back(std::filesystem::absolute(argv[index]));

    const auto application = tests::start_application();
    const auto target = fuzz::make_target();
    for (const auto& path : paths) {
        std::cout << path << std::endl;
        target->try_input(host::read_bytes(path).value());
    }
    return paths.empty() ? EXIT_FAILURE : EXIT_SUCCESS;
}
