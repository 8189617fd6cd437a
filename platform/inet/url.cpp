#include "platform/inet/url.h"

#include "platform/inet/curl.h"

#include <strings.h>

#include <algorithm>
#include <cctype>
#include <memory>

namespace inet {
namespace {

constexpr std::string_view scheme_end = "://";

using ParsedUrl = std::unique_ptr<CURLU, void (*)(CURLU*)>;

bool assign(const ParsedUrl& url, std::string_view text, unsigned flags)
{
    flags |= CURLU_NON_SUPPORT_SCHEME | CURLU_ALLOW_SPACE;
    return text.find('\0') == text.npos
           && curl()->curl_url_set(url.get(), CURLUPART_URL, std::string(text).c_str(), flags) == CURLUE_OK;
}

ParsedUrl parse(std::string_view url, unsigned flags)
{
    if (!curl())
        return {nullptr, nullptr};
    ParsedUrl parsed(curl()->curl_url(), curl()->curl_url_cleanup);
    // libcurl is content with one slash, and would take C:/tmp for a URL.
    const bool has_scheme = url.find(scheme_end) != url.npos && url.find(scheme_end) == url.find(':');
    if (!has_scheme || !assign(parsed, url, flags))
        parsed.reset();
    return parsed;
}

std::string part_of(const ParsedUrl& url, CURLUPart part)
{
    char* text = nullptr;
    curl()->curl_url_get(url.get(), part, &text, 0);
    const std::unique_ptr<char, void (*)(void*)> owner(text, curl()->curl_free);
    return text ? text : "";
}

bool is_scheme(std::string_view text)
{
    // A single letter is a drive, as in C:/tmp.
    return text.size() > 1 && std::isalpha(static_cast<unsigned char>(text[0]))
           && std::ranges::all_of(text,
                                  [](unsigned char c) { return std::isalnum(c) || c == '+' || c == '-' || c == '.'; });
}

bool has_control_character(std::string_view text)
{
    return std::ranges::any_of(text, [](unsigned char c) { return c < 0x20 || c == 0x7F; });
}

/// Between the user and the port.
std::string_view host_of(std::string_view authority)
{
    if (const size_t at = authority.rfind('@'); at != authority.npos)
        authority.remove_prefix(at + 1);
    if (!authority.starts_with('['))
        return authority.substr(0, authority.find(':'));
    const size_t close = authority.find(']');
    return authority.substr(0, close == authority.npos ? close : close + 1);
}

/// By the general syntax of URLs alone: for those that libcurl refuses on rules of its own, such as a drive letter in
/// a file URL, a scheme without "//" and a blank in a host's name.
std::optional<UrlParts> split_by_syntax(std::string_view url)
{
    const size_t colon = url.find(':');
    if (colon == url.npos || !is_scheme(url.substr(0, colon)) || has_control_character(url))
        return std::nullopt;
    auto rest = url.substr(colon + 1);
    rest = rest.substr(0, rest.find_first_of("?#"));
    std::string_view host;
    if (rest.starts_with("//")) {
        const auto authority = rest.substr(2, rest.find('/', 2) - 2);
        host = host_of(authority);
        rest.remove_prefix(2 + authority.size());
    }
    return UrlParts{std::string(url.substr(0, colon)), std::string(host), std::string(rest)};
}

} // namespace

std::optional<UrlParts> split_url(std::string_view url)
{
    const auto parsed = parse(url, CURLU_PATH_AS_IS);
    if (!parsed)
        return split_by_syntax(url);
    // libcurl would put the scheme in lower case, and make up the path "/" where there is none.
    const auto scheme = url.substr(0, url.find(scheme_end));
    const auto authority_end = url.find_first_of("/?#", scheme.size() + scheme_end.size());
    const bool has_path = authority_end != url.npos && url[authority_end] == '/';
    return UrlParts{std::string(scheme), part_of(parsed, CURLUPART_HOST),
                    has_path ? part_of(parsed, CURLUPART_PATH) : ""};
}

std::optional<std::string> canonical_url(std::string_view url)
{
    const auto parsed = parse(url, CURLU_URLENCODE);
    if (!parsed)
        return std::nullopt;
    return part_of(parsed, CURLUPART_URL);
}

std::optional<std::string> resolve_url(std::string_view base, std::string_view reference)
{
    const auto parsed = parse(base, CURLU_URLENCODE);
    if (!parsed || !assign(parsed, reference, CURLU_URLENCODE))
        return std::nullopt;
    return part_of(parsed, CURLUPART_URL);
}

std::optional<std::string> object_url(std::string_view server, std::string_view object)
{
    const bool is_ipv6_address = server.starts_with('[') && server.ends_with(']');
    if (server.empty() || server.find_first_of(is_ipv6_address ? "/?#@" : "/?#@:") != server.npos)
        return std::nullopt;
    return canonical_url("http://" + std::string(server) + (object.starts_with('/') ? "" : "/") + std::string(object));
}

bool equal_without_case(std::string_view left, std::string_view right)
{
    return left.size() == right.size() && (left.empty() || strncasecmp(left.data(), right.data(), left.size()) == 0);
}

} // namespace inet
