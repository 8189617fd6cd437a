/*
 * Runs a CUPS server for a single test, or a bare socket in its place that stays silent or never
 * finishes its answer. Starting the server writes its configuration into the scratch folder,
 * launches cupsd and waits until the socket accepts a connection; only then can the queue methods
 * work, as they run the CUPS command line tools against it. The silent and trickling variants bind
 * the same socket path themselves, so they stand in for the server and do not go with it. Stopping
 * ends whatever was started and may be repeated.
 */
#include "tests/classes/printers/print_server.h"

#include <fmt/core.h>

#include <poll.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>
#include <utility>

namespace tests {

namespace {

using namespace std::chrono_literals;

/// The program ends with this process at the latest.
pid_t spawn(std::vector<std::string> words)
{
    // execv wants a list of writable strings that ends with a null pointer. The pointers lead into
    // words, which is this function's own copy and must not change from here on.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words)
        arguments.push_back(word.data());
    arguments.push_back(nullptr);

    const pid_t process = fork();
    if (process < 0)
        throw std::runtime_error("Cannot start " + words[0]);
    if (process == 0) {
        // Has to be set in the child, since fork does not pass it on, and before execv, which
        // keeps it.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        execv(arguments[0], arguments.data());
        // Reached only when execv fails. _exit skips the exit handlers and output buffers copied
        // from the test process, and 127 makes run report a failure.
        _exit(127);
    }
    return process;
}

void run(const std::string& program, std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), program);
    // Stays -1 if waitpid itself fails. The whole status is compared with 0, so an end by a signal
    // counts as a failure just like an exit code.
    int status = -1;
    waitpid(spawn(std::move(arguments)), &status, 0);
    if (status != 0)
        throw std::runtime_error(program + " failed");
}

void lpadmin(std::vector<std::string> arguments)
{
    run("/usr/sbin/lpadmin", std::move(arguments));
}

/// Opens a socket and binds or connects it; -1 when that fails.
int open_socket(const std::string& path, int (*attach)(int, const sockaddr*, socklen_t))
{
    // The members not named here become zero. The copy below leaves the last byte alone, so the
    // path always ends with a zero.
    sockaddr_un address{.sun_family = AF_UNIX};
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    const int descriptor = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (attach(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0)
        return descriptor;
    close(descriptor);
    return -1;
}

} // namespace

void PrintServer::write_configuration() const
{
    // The policy asks for no login, so lpadmin can change queues without a password.
    folder_.write("cupsd.conf", fmt::format("Listen {}\n"
                                            "Browsing No\n"
                                            "HostNameLookups No\n"
                                            "ServerName localhost\n"
                                            "<Policy default>\n"
                                            "<Limit All>\n"
                                            "Order deny,allow\n"
                                            "</Limit>\n"
                                            "</Policy>\n",
                                            socket_path()));
    // FileDevice admits printers on a file: address, which add_queue relies on. The folders all
    // lead to the scratch folder, so nothing is kept in the system's own.
    folder_.write("cups-files.conf", fmt::format("FileDevice Yes\n"
                                                 "ServerRoot {0}\n"
                                                 "StateDir {0}\n"
                                                 "CacheDir {0}\n"
                                                 "RequestRoot {0}\n"
                                                 "TempDir {0}/tmp\n"
                                                 "Printcap {0}/printcap\n"
                                                 "AccessLog {0}/access_log\n"
                                                 "PageLog {0}/page_log\n"
                                                 "ErrorLog {0}/error_log\n",
                                                 folder_.root().string()));
}

void PrintServer::start()
{
    write_configuration();
    std::filesystem::create_directory(folder_.path("tmp")); // cupsd empties it when it starts.
    // With -f cupsd stays in the foreground, so process_ is the server itself and can be waited
    // for and killed.
    process_ =
        spawn({"/usr/sbin/cupsd", "-f", "-c", folder_.path("cupsd.conf"), "-s", folder_.path("cups-files.conf")});
    int probe = -1;
    while ((probe = open_socket(socket_path(), connect)) < 0) {
        // The result is 0 as long as cupsd runs. Anything else means it has ended and been
        // collected, so process_ is cleared to keep stop from killing a number that may belong to
        // another process by then.
        if (waitpid(process_, nullptr, WNOHANG) != 0) {
            process_ = 0;
            throw std::runtime_error("cupsd did not start: " + folder_.read("error_log"));
        }
        std::this_thread::sleep_for(5ms);
    }
    close(probe);
}

void PrintServer::start_silent()
{
    silent_socket_ = open_socket(socket_path(), bind);
    // A failed bind gives -1, which listen refuses, so this one check covers both. Nobody accepts:
    // the kernel completes the connections by itself, and clients wait for an answer.
    if (listen(silent_socket_, SOMAXCONN) != 0)
        throw std::runtime_error("Cannot listen on " + socket_path());
}

void PrintServer::start_trickling()
{
    start_silent();
    trickler_ = std::jthread([listener = silent_socket_](const std::stop_token& stop) {
        constexpr std::string_view status = "HTTP/1.1 200 OK\r\n";
        constexpr std::string_view header = "X-Wait: 1\r\n";
        struct Client {
            int socket;
            size_t sent = 0;
        };
        std::vector<Client> clients;
        while (!stop.stop_requested()) {
            pollfd waiting{.fd = listener, .events = POLLIN};
            // The wait of at most 50 ms sets the pace of the bytes and lets the loop notice a
            // stop.
            if (poll(&waiting, 1, 50) > 0) {
                if (const int client = accept4(listener, nullptr, nullptr, SOCK_CLOEXEC); client >= 0)
                    clients.push_back({client});
            }
            std::erase_if(clients, [&](Client& client) {
                // The status line has 17 bytes and the header 11, so byte 17 begins the header and
                // byte 28 begins it again, without end.
                const char byte = client.sent < status.size() ? status[client.sent]
                                                              : header[(client.sent - status.size()) % header.size()];
                // A client that has hung up must not raise SIGPIPE in the test, and one that does
                // not read must not hold up the others. Either way it is dropped.
                const bool is_sent = send(client.socket, &byte, 1, MSG_NOSIGNAL | MSG_DONTWAIT) == 1;
                ++client.sent;
                if (!is_sent)
                    close(client.socket);
                return !is_sent;
            });
        }
        for (const Client& client : clients)
            close(client.socket);
    });
}

void PrintServer::stop()
{
    // Assigning an empty thread asks the old one to stop and joins it. This comes first, because
    // the thread still polls the socket closed next.
    trickler_ = {};
    if (silent_socket_ >= 0)
        close(std::exchange(silent_socket_, -1));
    if (process_ != 0) {
        kill(process_, SIGKILL);
        // Collects the killed process, so that none is left behind, and clears the number for a
        // second stop.
        waitpid(std::exchange(process_, 0), nullptr, 0);
    }
}

void PrintServer::add_queue(const std::string& name, std::vector<std::string> options) const
{
    // Jobs sent to this address vanish. For a name that exists already, lpadmin changes the queue
    // and keeps its other options.
    options.insert(options.begin(), {"-p", name, "-v", "file:/dev/null"});
    lpadmin(std::move(options));
}

void PrintServer::add_driver_queue(const std::string& name, std::string_view ppd, const std::string& defaults) const
{
    add_queue(name, {"-P", folder_.write("driver.ppd", ppd), "-o", defaults});
}

void PrintServer::save_options(const std::string& name, const std::string& options) const
{
    run("/usr/bin/lpoptions", {"-p", name, "-o", options});
}

void PrintServer::remove_queue(const std::string& name) const
{
    lpadmin({"-x", name});
}

} // namespace tests
