#include "tests/nxl/loopback_server.h"

#include <netinet/in.h>
#include <openssl/ssl.h>
#include <sys/socket.h>

#include <csignal>
#include <memory>
#include <stdexcept>

namespace tests {
namespace {

template<typename T>
std::unique_ptr<T, void (*)(T*)> own(T* object, void (*release)(T*))
{
    return {object, release};
}

std::string read_request(const platform::Descriptor& socket)
{
    std::string request;
    for (char byte; !request.ends_with("\r\n\r\n") && recv(socket.number(), &byte, 1, 0) == 1;)
        request += byte;
    return request;
}

int listen_on_free_port(const platform::Descriptor& socket)
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    socklen_t size = sizeof address;
    if (bind(socket.number(), generic, size) || listen(socket.number(), 8)
        || getsockname(socket.number(), generic, &size))
        throw std::runtime_error("cannot listen on loopback");
    return ntohs(address.sin_port);
}

} // namespace

std::string Connection::target() const
{
    const auto start = request.find(' ') + 1;
    return request.substr(start, request.find(' ', start) - start);
}

bool Connection::send(std::string_view bytes) const
{
    return socket.write(bytes);
}

void Connection::respond(const std::string& status, const std::string& body) const
{
    send("HTTP/1.0 " + status + "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body);
}

void Connection::stall() const
{
    read_request(socket);
}

bool Connection::impersonate(const char* host) const
{
    const auto key = own(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"), EVP_PKEY_free);
    const auto certificate = own(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(host), -1, -1, 0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    const auto context = own(SSL_CTX_new(TLS_server_method()), SSL_CTX_free);
    SSL_CTX_use_cert_and_key(context.get(), certificate.get(), key.get(), nullptr, 1);
    const auto session = own(SSL_new(context.get()), SSL_free);
    SSL_set_fd(session.get(), socket.number());
    return send("HTTP/1.0 200 OK\r\n\r\n") && SSL_accept(session.get()) == 1;
}

LoopbackServer::LoopbackServer(Handler handler)
    : handler_(std::move(handler)), listener_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    const auto proxy = "http://127.0.0.1:" + std::to_string(listen_on_free_port(listener_));
    for (const char* name : {"http_proxy", "https_proxy", "all_proxy"})
        proxy_variables_.emplace_back(name, proxy);
    for (const char* name : {"no_proxy", "NO_PROXY"})
        proxy_variables_.emplace_back(name, std::nullopt);
    acceptor_ = std::jthread(&LoopbackServer::accept_clients, this);
}

LoopbackServer::~LoopbackServer()
{
    shutdown(listener_.number(), SHUT_RDWR);
}

std::vector<std::string> LoopbackServer::requests() const
{
    const std::lock_guard lock(mutex_);
    return requests_;
}

void LoopbackServer::accept_clients()
{
    // A client that hangs up must not end the process. The threads started here inherit the mask.
    sigset_t broken_pipe;
    sigemptyset(&broken_pipe);
    sigaddset(&broken_pipe, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &broken_pipe, nullptr);

    std::vector<std::jthread> clients;
    while (platform::Descriptor socket{accept4(listener_.number(), nullptr, nullptr, SOCK_CLOEXEC)}) {
        auto request = read_request(socket);
        const std::lock_guard lock(mutex_);
        requests_.push_back(request);
        clients.emplace_back(handler_, Connection{std::move(socket), std::move(request)});
    }
}

} // namespace tests
