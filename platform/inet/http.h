// Fetching over HTTP and HTTPS, through the proxy that the usual environment variables name. Redirects are followed,
// certificates are checked, and no other scheme is ever opened.
#pragma once

#include "platform/inet/response.h"

#include <chrono>
#include <optional>
#include <string>

namespace inet {

/// Credentials with the one URL that they are meant for. They go to its host only, and in the clear only when that URL
/// is itself an http one.
struct Login {
    Credentials credentials;
    std::string url;
};

struct Request {
    std::string url;
    std::string user_agent;
    std::optional<Login> login;
};

/// The headers of the final response, whatever its status.
std::optional<Headers> query_headers(const Request& request);

/// None unless the final response is a success: an error page is no document.
std::optional<Response> open_document(const Request& request);

/// Whether there is a way out of this machine: a network that is up, or a proxy. Nothing is sent.
bool can_connect();

/// How long a server may keep silent before its transfer fails.
constexpr std::chrono::seconds default_patience{30};
void set_patience(std::chrono::milliseconds patience);

} // namespace inet
