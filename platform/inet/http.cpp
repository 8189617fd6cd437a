#include "platform/inet/http.h"

#include "platform/inet/url.h"

#include <ifaddrs.h>
#include <net/if.h>

#include <algorithm>
#include <cstdlib>

namespace inet {
namespace {

constexpr int most_redirects = 20;

std::chrono::milliseconds current_patience = default_patience;

std::optional<Credentials> credentials_for(const std::string& url, const Login& login)
{
    const auto target = split_url(url);
    const auto owner = split_url(login.url);
    if (!target || !owner || !equal_without_case(target->host, owner->host))
        return std::nullopt;
    if (!equal_without_case(target->scheme, "https") && !equal_without_case(owner->scheme, "http"))
        return std::nullopt;
    return login.credentials;
}

/// Redirects are followed here and not by libcurl, so that every step gets its own decision on the credentials.
std::optional<Response> final_response(const Request& request, bool wants_body)
{
    std::string url = canonical_url(request.url).value_or("");
    for (int redirects = 0; !url.empty() && redirects <= most_redirects; ++redirects) {
        auto response = Response::request({
            .url = url,
            .user_agent = request.user_agent,
            .credentials = request.login ? credentials_for(url, *request.login) : std::nullopt,
            .wants_body = wants_body,
            .patience = current_patience,
        });
        url = response ? response->redirect().value_or("") : "";
        if (url.empty())
            return response;
    }
    return std::nullopt;
}

bool has_proxy()
{
    constexpr const char* variables[] = {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"};
    return std::ranges::any_of(variables, [](const char* name) {
        const char* value = std::getenv(name);
        return value && *value;
    });
}

bool leads_outside(const ifaddrs& interface)
{
    const int family = interface.ifa_addr ? interface.ifa_addr->sa_family : AF_UNSPEC;
    return (family == AF_INET || family == AF_INET6)
           && (interface.ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
}

bool has_network()
{
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0)
        return false;
    bool found = false;
    for (const ifaddrs* interface = interfaces; interface; interface = interface->ifa_next)
        found = found || leads_outside(*interface);
    freeifaddrs(interfaces);
    return found;
}

} // namespace

std::optional<Headers> query_headers(const Request& request)
{
    const auto response = final_response(request, false);
    return response ? std::optional(response->headers()) : std::nullopt;
}

std::optional<Response> open_document(const Request& request)
{
    auto response = final_response(request, true);
    if (response && response->headers().status() / 100 != 2)
        response.reset();
    return response;
}

bool can_connect()
{
    return has_proxy() || has_network();
}

void set_patience(std::chrono::milliseconds patience)
{
    current_patience = patience;
}

} // namespace inet
