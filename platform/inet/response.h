// One request and its response, read at the caller's pace. Nothing runs between two reads, so the caller may handle
// events or start another request there, and only a few blocks of the body are ever in memory.
#pragma once

#include "platform/inet/headers.h"

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace inet {

struct Credentials {
    std::string user;
    std::string password;
};

class Response {
public:
    struct Options {
        std::string url;
        std::string user_agent;
        std::optional<Credentials> credentials;
        /// Without the body, a Content-Length that is no number does not spoil the response.
        bool wants_body;
        /// How long the server may keep silent.
        std::chrono::milliseconds patience;
    };

    /// Sends a GET over HTTP/1.0 and waits for the headers; follows no redirect. None when they do not come.
    static std::optional<Response> request(const Options& options);

    Response(Response&&) noexcept;
    Response& operator=(Response&&) noexcept;
    ~Response();

    const Headers& headers() const;

    /// The absolute URL to which the response redirects.
    std::optional<std::string> redirect() const;

    /// The next bytes of the body, fewer than asked for only when no more follow; valid until the next read. Empty at
    /// the body's end, and none when the server fell silent or hung up before the end that it announced.
    std::optional<std::string_view> read(std::size_t size);

private:
    class Transfer;
    explicit Response(std::unique_ptr<Transfer> transfer);

    std::unique_ptr<Transfer> transfer_;
};

} // namespace inet
