// VARNEX_: the older generation of the internet functions, which work in memory.
#include "nxl/constants/internet.h"
#include "nxl/families/families.h"
#include "platform/inet/http.h"
#include "platform/inet/url.h"

namespace nxl {

namespace {

constexpr char user_agent[] = "qv_nxl/2.1(compatible; MSIE 5.5; Windows XP)";
constexpr size_t longest_url_part = 255;
constexpr size_t longest_canonical_url = 299;
constexpr size_t longest_header = GET_URL_HEADERS_MAX_LENGTH - 1;
constexpr size_t largest_document = 16 << 20;
constexpr size_t block_size = 64 << 10;

std::string unless_longer(size_t limit, const std::string& text)
{
    return text.size() <= limit ? text : "";
}

void VARNEX_CrackURL(Call& call)
{
    constexpr int32_t host_and_path = 3;
    if (call.text(1).empty())
        return call.answer("*ERROR01");
    const auto url = inet::split_url(call.c_text(1));
    if (!url)
        return call.answer("");
    switch (call.integer(2)) {
    case WININET_CRACKURL_PATH: return call.answer(unless_longer(longest_url_part, url->path));
    case WININET_CRACKURL_HOST: return call.answer(unless_longer(longest_url_part, url->host));
    case host_and_path: return call.answer(unless_longer(longest_url_part, url->host + '^' + url->path));
    default: return call.answer("*ERROR03");
    }
}

void VARNEX_IsURL(Call& call)
{
    const auto server = call.c_text(1, SERVER_NAME_MAX_LENGTH - 1).value_or("");
    const auto object = call.c_text(2, HTTP_OPEN_OBJECT_MAX_LENGTH - 1).value_or("");
    if (server.empty())
        return call.answer("*ERROR01");
    if (object.empty())
        return call.answer("*ERROR02");
    if (!inet::object_url(server, "/"))
        return call.answer("*ERROR04-NO CONNECTON FOUND");
    const auto url = inet::object_url(server, object);
    if (!url)
        return call.answer("*ERROR05-CANNOT OPEN HTTP REQUEST");
    const auto headers = inet::query_headers({*url, user_agent});
    call.answer(headers ? unless_longer(longest_header, headers->query(call.integer(3)).value_or("")) : "");
}

/// Empty when the body breaks off or is too large.
std::string read_whole(inet::Response& response)
{
    host().run_command("set message to 'Downloading File....'");
    std::string document;
    while (true) {
        const auto block = response.read(block_size);
        if (!block || document.size() + block->size() > largest_document)
            return {};
        if (block->empty())
            return document;
        document += *block;
        host().run_command(
            ("set message to 'Downloading File....Byte " + std::to_string(document.size()) + "'").c_str());
    }
}

void VARNEX_GetURL(Call& call)
{
    const auto url = inet::canonical_url(call.c_text(1, GET_URL_URL_MAX_LENGTH - 1).value_or(""));
    if (!url || url->size() > longest_canonical_url)
        return call.answer("");
    auto response = inet::open_document({*url, user_agent});
    call.answer_bytes(response ? read_whole(*response) : "");
}

void VARNEX_AttemptConnect(Call& call)
{
    call.answer_logical(inet::can_connect());
}

constexpr Entry functions[] = {
    {"VARNEX_CrackURL", "CN", VARNEX_CrackURL},
    {"VARNEX_IsURL", "CCN", VARNEX_IsURL},
    {"VARNEX_GetURL", "C", VARNEX_GetURL},
    {"VARNEX_AttemptConnect", "", VARNEX_AttemptConnect},
};

} // namespace

Family web_family()
{
    return publish<functions>();
}

} // namespace nxl
