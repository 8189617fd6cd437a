// Taking URLs apart and putting them together.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace inet {

/// As the URL spells them; a part that it lacks is empty.
struct UrlParts {
    std::string scheme;
    std::string host;
    std::string path; ///< without query and fragment
};

/// Takes any scheme. Refuses a text that is no URL or holds a control character.
std::optional<UrlParts> split_url(std::string_view url);

/// The URL as it is sent: blanks and other unsafe bytes escaped, "." and ".." resolved.
std::optional<std::string> canonical_url(std::string_view url);

/// Where a reference, absolute or relative, leads from a URL; in canonical form.
std::optional<std::string> resolve_url(std::string_view base, std::string_view reference);

/// The http URL of an object on a server's port 80. Refuses a server that is more than a host's name or address.
std::optional<std::string> object_url(std::string_view server, std::string_view object);

bool equal_without_case(std::string_view left, std::string_view right);

} // namespace inet
