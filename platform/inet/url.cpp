#include "platform/inet/url.h"

#include "platform/inet/curl.h"

#include <strings.h>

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

} // namespace

std::optional<UrlParts> split_url(std::string_view url)
{
    const auto parsed = parse(url, CURLU_PATH_AS_IS);
    if (!parsed)
        return std::nullopt;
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
