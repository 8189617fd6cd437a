#include "platform/printing/queues.h"

#include "platform/printing/cups.h"

#include <strings.h>

#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <map>
#include <memory>
#include <span>

namespace platform {

namespace {

constexpr int connection_milliseconds = 2000;
constexpr double answer_seconds = 3;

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
};

/// One queue's attributes as text. The members of a collection stand under their own names.
using Attributes = std::map<std::string, std::string>;
using Message = std::unique_ptr<ipp_t, void (*)(ipp_t*)>;
using Connection = std::unique_ptr<http_t, void (*)(http_t*)>;

Connection connect()
{
    cups()->cupsSetServer(nullptr); // Forgets the server of the last call.
    cups()->cupsSetPasswordCB2([](auto...) -> const char* { return nullptr; }, nullptr);
    http_t* connection = cups()->httpConnect2(cups()->cupsServer(), cups()->ippPort(), nullptr, AF_UNSPEC,
                                              cups()->cupsEncryption(), 1, connection_milliseconds, nullptr);
    if (connection)
        cups()->httpSetTimeout(connection, answer_seconds, nullptr, nullptr);
    return {connection, cups()->httpClose};
}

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
        attributes.emplace(name, text_of(attribute));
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
std::vector<Attributes> ask_for_queues(std::span<const char* const> wanted, const char* name = nullptr)
{
    if (!cups())
        return {};
    const Connection connection = connect();
    if (!connection)
        return {};

    ipp_t* request = cups()->ippNewRequest(IPP_OP_CUPS_GET_PRINTERS);
    cups()->ippAddStrings(request, IPP_TAG_OPERATION, IPP_TAG_KEYWORD, "requested-attributes",
                          static_cast<int>(wanted.size()), nullptr, wanted.data());
    if (name) {
        cups()->ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_NAME, "first-printer-name", nullptr, name);
        cups()->ippAddInteger(request, IPP_TAG_OPERATION, IPP_TAG_INTEGER, "limit", 1);
    }
    // The call frees the request.
    const Message answer(cups()->cupsDoRequest(connection.get(), request, "/"), cups()->ippDelete);
    return queues_in(answer.get());
}

int positive_number(std::string_view text, int fallback)
{
    int number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number > 0 ? number : fallback;
}

/// Of "600dpi", "600x300dpi" or "118dpcm".
int vertical_resolution(std::string_view text, int fallback)
{
    const int dots = positive_number(text.substr(text.find('x') + 1), 0);
    if (dots == 0)
        return fallback;
    return text.ends_with("dpcm") ? static_cast<int>(std::min<long>(std::lround(dots * 2.54), INT_MAX)) : dots;
}

/// A queue may name its medium in any of three ways: "iso_a4_210x297mm", "iso-a4" or "A4".
Medium medium_named(const std::string& name, const Medium& fallback)
{
    for (const auto find : {cups()->pwgMediaForPWG, cups()->pwgMediaForLegacy, cups()->pwgMediaForPPD}) {
        if (const pwg_media_t* medium = find(name.c_str()))
            return {medium->pwg, medium->width, medium->length};
    }
    return fallback;
}

} // namespace

std::vector<PrintQueue> print_queues()
{
    std::vector<PrintQueue> queues;
    for (Attributes& queue : ask_for_queues(description_attributes)) {
        queues.push_back({queue["printer-name"], queue["device-uri"], queue["printer-make-and-model"],
                          queue["printer-info"], queue["printer-location"]});
    }
    return queues;
}

std::optional<QueueDefaults> queue_defaults(std::string_view name)
{
    const std::string wanted(name);
    auto queues = ask_for_queues(default_attributes, wanted.c_str());
    if (queues.empty() || strcasecmp(queues[0]["printer-name"].c_str(), wanted.c_str()) != 0)
        return std::nullopt;

    Attributes& queue = queues[0];
    const QueueDefaults usual;
    return QueueDefaults{
        .medium = medium_named(queue["media-default"], usual.medium),
        .copies = positive_number(queue["copies-default"], usual.copies),
        .resolution = vertical_resolution(queue["printer-resolution-default"], usual.resolution),
        .orientation = queue["orientation-requested-default"],
        .media_source = queue[queue.contains("media-source-default") ? "media-source-default" : "media-source"],
        .quality = queue["print-quality-default"],
        .colour_mode = queue["print-color-mode-default"],
        .sides = queue["sides-default"],
        .document_handling = queue["multiple-document-handling-default"],
    };
}

} // namespace platform
