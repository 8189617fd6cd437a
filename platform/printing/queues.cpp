#include "platform/printing/queues.h"

#include "platform/printing/cups.h"
#include "platform/printing/job_options.h"
#include "platform/system/descriptor.h"

#include <fcntl.h>
#include <strings.h>
#include <sys/mman.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <thread>

namespace platform {

namespace {

constexpr int connection_milliseconds = 2000;
/// The longest silence between two bytes of an answer.
constexpr double answer_seconds = 3;
/// The longest life of a connection, connecting included, against a server that sends a byte now and then.
constexpr auto connection_lifetime = std::chrono::seconds(5);

constexpr std::array description_attributes = {"printer-name", "device-uri", "printer-make-and-model", "printer-info",
                                               "printer-location"};
constexpr std::array default_attributes = {
    "printer-name",
    "media-default",
    "media-col-default",
    "media-source-default",
    "copies-default",
    "printer-resolution-default",
    "print-quality-default",
    "orientation-requested-default",
    "sides-default",
    "print-color-mode-default",
    "multiple-document-handling-default",
    "collate-default",
    "landscape-default",
};

/// One queue's attributes as text, without "-default" in their names. The members of a collection stand under their own
/// names.
using Attributes = std::map<std::string, std::string>;
using Message = std::unique_ptr<ipp_t, void (*)(ipp_t*)>;

/// Ends the reading side of the socket at the given time, so that whatever waits for the server then finds the end of
/// the answer and fails. It holds a descriptor of its own, which names that socket whatever libcups does with its one.
std::jthread end_reading_at(std::chrono::steady_clock::time_point end, int socket)
{
    return std::jthread([end, own = Descriptor(fcntl(socket, F_DUPFD_CLOEXEC, 0))](const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any never_notified;
        std::unique_lock lock(mutex);
        never_notified.wait_until(lock, stop, end, [] { return false; });
        if (!stop.stop_requested())
            shutdown(own.number(), SHUT_RD);
    });
}

/// Every request on it has ended, well or not, a few seconds after it was opened.
class Connection {
public:
    Connection()
    {
        if (!cups())
            return;
        const auto end = std::chrono::steady_clock::now() + connection_lifetime;
        cups()->cupsSetServer(nullptr); // Forgets the server of the last call.
        cups()->cupsSetPasswordCB2([](auto...) -> const char* { return nullptr; }, nullptr);
        http_ = {cups()->httpConnect2(cups()->cupsServer(), cups()->ippPort(), nullptr, AF_UNSPEC,
                                      cups()->cupsEncryption(), 1, connection_milliseconds, nullptr),
                 cups()->httpClose};
        if (!http_)
            return;
        cups()->httpSetTimeout(get(), answer_seconds, nullptr, nullptr);
        deadline_ = end_reading_at(end, cups()->httpGetFd(get()));
    }

    /// Null when there is no server, or no library.
    http_t* get() const { return http_.get(); }

private:
    std::unique_ptr<http_t, void (*)(http_t*)> http_{nullptr, nullptr};
    // Stops before the connection closes.
    std::jthread deadline_;
};

std::string text_of(ipp_attribute_t* attribute)
{
    if (const char* text = cups()->ippGetString(attribute, 0, nullptr))
        return text;
    std::array<char, 256> text{};
    cups()->ippAttributeString(attribute, text.data(), text.size());
    return text.data();
}

/// The server names what the administrator set before what the driver says, so the first of a name holds.
void add_attribute(Attributes& attributes, ipp_attribute_t* attribute)
{
    if (ipp_t* members = cups()->ippGetCollection(attribute, 0)) {
        for (auto* member = cups()->ippFirstAttribute(members); member; member = cups()->ippNextAttribute(members))
            add_attribute(attributes, member);
    } else if (const char* name = cups()->ippGetName(attribute)) {
        const std::string_view whole_name = name;
        attributes.emplace(whole_name.substr(0, whole_name.rfind("-default")), text_of(attribute));
    }
}

std::vector<Attributes> queues_in(ipp_t* answer)
{
    std::vector<Attributes> queues;
    bool is_inside_queue = false;
    for (auto* attribute = cups()->ippFirstAttribute(answer); attribute; attribute = cups()->ippNextAttribute(answer)) {
        const bool belongs_to_queue = cups()->ippGetGroupTag(attribute) == IPP_TAG_PRINTER;
        if (belongs_to_queue)
            add_attribute(is_inside_queue ? queues.back() : queues.emplace_back(), attribute);
        is_inside_queue = belongs_to_queue;
    }
    return queues;
}

/// With a name the server answers one queue: that one if it has it, else any.
std::vector<Attributes> ask_for_queues(http_t* server, std::span<const char* const> wanted, const char* name = nullptr)
{
    if (!server)
        return {};

    ipp_t* request = cups()->ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    cups()->ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                          static_cast<int>(wanted.size()), nullptr, wanted.data());
    if (name) {
        cups()->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "first-printer-name", nullptr, name);
        cups()->ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
    }
    // The call frees the request.
    const Message answer(cups()->cupsDoRequest(server, request, "/"), cups()->ippDelete);
    return queues_in(answer.get());
}

/// The text of the queue's PPD file; empty for a queue that has none.
std::string driver_description(http_t* server, const std::string& queue)
{
    const Descriptor file(memfd_create("ppd", MFD_CLOEXEC));
    if (!file || cups()->cupsGetFd(server, ("/printers/" + queue + ".ppd").c_str(), file.number()) != HTTP_STATUS_OK)
        return {};
    std::string text(std::max<off_t>(lseek(file.number(), 0, SEEK_CUR), 0), '\0');
    return pread(file.number(), text.data(), text.size(), 0) == std::ssize(text) ? text : "";
}

void add_server_defaults(JobOptions& options, const Attributes& queue)
{
    for (const auto& [name, value] : queue) {
        // The server says this of every queue whose administrator is silent, whatever the driver's default is.
        const bool is_filler = name == "print-quality" && value == "normal";
        if (!is_filler)
            options.add(name, value);
    }
}

} // namespace

std::vector<PrintQueue> print_queues()
{
    std::vector<PrintQueue> queues;
    for (Attributes& queue : ask_for_queues(Connection().get(), description_attributes)) {
        queues.push_back({queue["printer-name"], queue["device-uri"], queue["printer-make-and-model"],
                          queue["printer-info"], queue["printer-location"]});
    }
    return queues;
}

std::optional<QueueDefaults> queue_defaults(std::string_view name)
{
    const std::string wanted(name);
    const Connection server;
    auto queues = ask_for_queues(server.get(), default_attributes, wanted.c_str());
    if (queues.empty() || strcasecmp(queues[0]["printer-name"].c_str(), wanted.c_str()) != 0)
        return std::nullopt;

    JobOptions options;
    options.add_saved(wanted);
    add_server_defaults(options, queues[0]);
    options.add_driver_defaults(driver_description(server.get(), wanted));
    return options.defaults();
}

} // namespace platform
