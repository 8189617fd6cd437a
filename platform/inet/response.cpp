#include "platform/inet/response.h"

#include "platform/inet/curl.h"
#include "platform/inet/url.h"

#include <algorithm>
#include <utility>

namespace inet {

/// libcurl's side of a response. It stays at one address, which libcurl's callbacks are given.
class Response::Transfer {
public:
    explicit Transfer(const Options& options);
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    ~Transfer() { curl()->curl_multi_remove_handle(driver_.get(), request_.get()); }

    bool await_headers();
    std::optional<std::string_view> read(std::size_t size);
    const Headers& headers() const { return headers_; }
    const std::string& url() const { return options_.url; }

private:
    enum class State { running, complete, failed };
    using Clock = std::chrono::steady_clock;

    template<void (Transfer::*receiver)(std::string_view)>
    static std::size_t deliver(char* bytes, std::size_t, std::size_t count, void* transfer) noexcept
    try {
        (static_cast<Transfer*>(transfer)->*receiver)({bytes, count});
        return count;
    } catch (const std::bad_alloc&) {
        return CURL_WRITEFUNC_ERROR;
    }

    bool has_headers() const { return headers_.status() != 0; }
    bool configure();
    void receive_header(std::string_view line);
    void receive_body(std::string_view bytes) { body_ += bytes; }
    void work();
    /// Fails the transfer when the patience runs out first.
    void run_until(auto satisfied);

    Options options_;
    std::unique_ptr<curl_slist, void (*)(curl_slist*)> request_headers_{nullptr, curl()->curl_slist_free_all};
    std::unique_ptr<CURL, void (*)(CURL*)> request_{curl()->curl_easy_init(), curl()->curl_easy_cleanup};
    std::unique_ptr<CURLM, CURLMcode (*)(CURLM*)> driver_{curl()->curl_multi_init(), curl()->curl_multi_cleanup};
    State state_ = State::running;
    std::vector<std::string> header_lines_;
    Headers headers_;
    std::string body_;
    std::size_t body_read_ = 0;
};

Response::Transfer::Transfer(const Options& options) : options_(options)
{
    if (!configure() || curl()->curl_multi_add_handle(driver_.get(), request_.get()) != CURLM_OK)
        state_ = State::failed;
}

bool Response::Transfer::configure()
{
    // Past every cache. A name without a value takes away a header that libcurl would add.
    for (const char* header : {"Pragma: no-cache", "Accept:", "Proxy-Connection:"})
        request_headers_.reset(curl()->curl_slist_append(request_headers_.release(), header));

    bool accepted = true;
    const auto set = [&](CURLoption option, auto value) {
        accepted = accepted && curl()->curl_easy_setopt(request_.get(), option, value) == CURLE_OK;
    };
    set(CURLOPT_URL, options_.url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_0});
    set(CURLOPT_USERAGENT, options_.user_agent.c_str());
    set(CURLOPT_HTTPHEADER, request_headers_.get());
    set(CURLOPT_IGNORE_CONTENT_LENGTH, long{!options_.wants_body});
    set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_HEADERFUNCTION, &deliver<&Transfer::receive_header>);
    set(CURLOPT_HEADERDATA, this);
    set(CURLOPT_WRITEFUNCTION, &deliver<&Transfer::receive_body>);
    set(CURLOPT_WRITEDATA, this);
    if (options_.credentials) {
        set(CURLOPT_USERNAME, options_.credentials->user.c_str());
        set(CURLOPT_PASSWORD, options_.credentials->password.c_str());
    }
    return accepted;
}

void Response::Transfer::receive_header(std::string_view line)
{
    line = line.substr(0, line.find_last_not_of("\r\n") + 1);
    if (has_headers())
        return;
    if (!line.empty()) {
        header_lines_.emplace_back(line);
        return;
    }
    // An interim response (1xx) is followed by the real one.
    if (Headers received(std::exchange(header_lines_, {})); received.status() >= 200)
        headers_ = std::move(received);
}

void Response::Transfer::work()
{
    int count = 0;
    if (curl()->curl_multi_perform(driver_.get(), &count) != CURLM_OK)
        state_ = State::failed;
    else if (const CURLMsg* end = curl()->curl_multi_info_read(driver_.get(), &count))
        state_ = end->data.result == CURLE_OK ? State::complete : State::failed;
}

void Response::Transfer::run_until(auto satisfied)
{
    const auto deadline = Clock::now() + options_.patience;
    while (state_ == State::running) {
        work();
        if (state_ != State::running || satisfied())
            return;
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0
            || curl()->curl_multi_poll(driver_.get(), nullptr, 0, static_cast<int>(left), nullptr) != CURLM_OK)
            state_ = State::failed;
    }
}

bool Response::Transfer::await_headers()
{
    run_until([this] { return has_headers(); });
    return has_headers();
}

std::optional<std::string_view> Response::Transfer::read(std::size_t size)
{
    while (body_.size() - body_read_ < size && state_ == State::running) {
        body_.erase(0, std::exchange(body_read_, 0));
        run_until([this, before = body_.size()] { return body_.size() > before; });
    }
    const auto bytes = std::string_view(body_).substr(body_read_, size);
    body_read_ += bytes.size();
    if (bytes.empty() && state_ == State::failed)
        return std::nullopt;
    return bytes;
}

std::optional<Response> Response::request(const Options& options)
{
    if (!curl())
        return std::nullopt;
    auto transfer = std::make_unique<Transfer>(options);
    if (!transfer->await_headers())
        return std::nullopt;
    return Response(std::move(transfer));
}

Response::Response(std::unique_ptr<Transfer> transfer) : transfer_(std::move(transfer)) {}
Response::Response(Response&&) noexcept = default;
Response& Response::operator=(Response&&) noexcept = default;
Response::~Response() = default;

const Headers& Response::headers() const
{
    return transfer_->headers();
}

std::optional<std::string> Response::redirect() const
{
    constexpr int redirecting[] = {301, 302, 303, 307, 308};
    const auto location = headers().field("Location");
    if (!location || std::ranges::count(redirecting, headers().status()) == 0)
        return std::nullopt;
    return resolve_url(transfer_->url(), *location);
}

std::optional<std::string_view> Response::read(std::size_t size)
{
    return transfer_->read(size);
}

} // namespace inet
