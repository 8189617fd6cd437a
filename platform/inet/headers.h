// The status line and the header fields of an HTTP response.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace inet {

class Headers {
public:
    Headers() = default;
    /// The lines without their line ends, the status line first.
    explicit Headers(std::vector<std::string> lines);

    /// 0 when the status line has none.
    int status() const;

    /// The first field of that name, in any letter case.
    std::optional<std::string> field(std::string_view name) const;

    /// The answer to an HTTP_QUERY_ level: a field, a piece of the status line, or all of the lines.
    std::optional<std::string> query(std::int32_t level) const;

private:
    /// Words count from 0; the one asked for and everything after it.
    std::string_view status_line_from(int word) const;
    std::string status_word(int word) const;
    std::string joined(std::string_view line_end) const;

    std::vector<std::string> lines_;
};

} // namespace inet
