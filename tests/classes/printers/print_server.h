#pragma once

#include "tests/support/environment.h"
#include "tests/support/scratch_folder.h"

#include <sys/types.h>

#include <thread>
#include <vector>

namespace tests {

/// A print server of one test's own, on a socket in a scratch folder. For as long as this lives the process talks to
/// that socket alone, started or not, so the machine's own printers are never touched. What fails throws.
class PrintServer {
public:
    PrintServer() = default;
    ~PrintServer() { stop(); }

    void start();
    void stop();

    /// The options are those of lpadmin.
    void add_queue(const std::string& name, std::vector<std::string> options = {}) const;
    /// The same with a driver, given as the text of its PPD file.
    void add_driver_queue(const std::string& name, std::string_view ppd, const std::string& defaults) const;
    /// As the user does with lpoptions.
    void save_options(const std::string& name, const std::string& options) const;
    void remove_queue(const std::string& name) const;

    /// Takes connections on the socket and never answers them.
    void start_silent();
    /// Takes connections on the socket and answers each a byte at a time, with a header that never ends.
    void start_trickling();

private:
    std::string socket_path() const { return folder_.path("socket"); }
    void write_configuration() const;

    ScratchFolder folder_;
    ScopedVariable server_variable_{"CUPS_SERVER", socket_path()};
    // Where lpoptions saves.
    ScopedVariable home_variable_{"HOME", folder_.root().string()};
    ScopedVariable root_variable_{"CUPS_SERVERROOT", folder_.root().string()};
    pid_t process_ = 0;
    int silent_socket_ = -1;
    std::jthread trickler_;
};

} // namespace tests
