// A real HTTP server on a free loopback port. While it lives it is the proxy for every request, so that a test can use
// any host name and needs no privileged port.
#pragma once

#include "platform/system/descriptor.h"
#include "tests/support/environment.h"

#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace tests {

/// One client. The server hangs up when its handler returns.
struct Connection {
    platform::Descriptor socket;
    std::string request; ///< the request line and the headers

    /// The whole URL of a GET.
    std::string target() const;
    bool send(std::string_view bytes) const;
    /// A complete response with its true length. The status may be followed by header lines.
    void respond(const std::string& status, const std::string& body) const;
    /// Says nothing until the client gives up.
    void stall() const;
    /// Answers a CONNECT as the host itself, with a self-signed certificate. True when the client goes along.
    bool impersonate(const char* host) const;
};

class LoopbackServer {
public:
    using Handler = std::function<void(const Connection&)>;

    /// The handler runs on a thread of its own for each connection.
    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();

    std::vector<std::string> requests() const;

private:
    void accept_clients();

    Handler handler_;
    platform::Descriptor listener_;
    std::list<ScopedVariable> proxy_variables_;
    mutable std::mutex mutex_;
    std::vector<std::string> requests_;
    std::jthread acceptor_;
};

} // namespace tests
