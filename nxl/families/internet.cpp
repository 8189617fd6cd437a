// INET_: the newer generation of the internet functions, with the download into a file and its credentials.
#include "nxl/constants/internet.h"
#include "nxl/families/families.h"
#include "platform/inet/http.h"
#include "platform/inet/url.h"
#include "platform/system/file_replacement.h"
#include "platform/system/files.h"

#include <algorithm>
#include <cstdlib>

namespace nxl {

namespace {

constexpr char user_agent[] = "BRX/QV_NXL, v2.1 (compatible; MSIE 5.5; Windows NT 5.1";
constexpr size_t block_size = 4096;

enum DownloadError : int32_t {
    wrong_count = -1,
    not_a_text = -2,
    empty_parameter = -3,
    file_not_replaceable = -6,
    not_a_url = -7,
    no_length = -8,
    zero_length = -9,
    file_not_created = -10,
    document_not_opened = -11,
};

std::string user_name;
std::string password;

template<std::string& credential, size_t limit>
void set_credential(Call& call)
{
    if (call.count() != 1)
        return call.answer(1);
    if (!call.is_text(1))
        return call.answer(2);
    const auto text = call.c_text(1, limit);
    if (!text)
        return call.answer(3);
    credential = *text;
    call.answer(0);
}

template<const auto& text>
void get_text(Call& call)
{
    call.answer(text);
}

void INET_attemptconnect(Call& call)
{
    call.answer(inet::can_connect() ? 1 : 0);
}

void INET_urlnamesplit(Call& call)
{
    if (call.count() != 2)
        return call.answer("*ERROR01");
    if (call.text(1).empty())
        return call.answer("*ERROR02");
    const auto url = inet::split_url(call.c_text(1)).value_or(inet::UrlParts());
    switch (call.is_number(2) ? call.integer(2) : 0) {
    case CONST_URLNAMESPLIT_PATH: return call.answer(url.path);
    case CONST_URLNAMESPLIT_HOST: return call.answer(url.host);
    case CONST_URLNAMESPLIT_SCHEME: return call.answer(url.scheme);
    default: return call.answer("*ERROR04");
    }
}

std::optional<inet::Login> login_for(const std::string& url)
{
    if (user_name.empty() && password.empty())
        return std::nullopt;
    return inet::Login{{user_name, password}, url};
}

/// Asks port 80 for the path without its query, so the status means nothing and the length only feeds the progress.
/// 0 when the header holds no positive number.
std::optional<int64_t> expected_length(const std::string& url, const inet::UrlParts& parts)
{
    const auto object = inet::object_url(parts.host, parts.path);
    const auto headers = object ? inet::query_headers({*object, user_agent, login_for(url)}) : std::nullopt;
    const auto length = headers ? headers->field("Content-Length") : std::nullopt;
    if (!length)
        return std::nullopt;
    return std::max(std::strtoll(length->c_str(), nullptr, 10), 0LL);
}

/// The count of bytes written, negated when the file was not completed. Events run after every block.
int32_t copy_to_file(inet::Response& response, platform::FileReplacement& file, int64_t length)
{
    int64_t written = 0;
    auto block = response.read(block_size);
    for (; block && !block->empty() && file.write(*block); block = response.read(block_size)) {
        const auto progress =
            "set message to 'Downloading File....Bytes To Go: " + std::to_string(length - written) + "'";
        host().run_command(progress.c_str());
        written += std::ssize(*block);
        host().run_command("doevents");
    }
    const auto count = static_cast<int32_t>(std::min<int64_t>(written, INT32_MAX));
    return block && file.commit() ? count : -count;
}

int32_t download(const std::string& url, const std::string& path)
{
    const auto old_file = platform::file_info(path);
    if (old_file && (old_file->kind != platform::FileKind::file || old_file->is_link || old_file->read_only))
        return file_not_replaceable;
    const auto parts = inet::split_url(url);
    if (!parts)
        return not_a_url;
    const auto length = expected_length(url, *parts);
    if (!length)
        return no_length;
    if (*length == 0)
        return zero_length;
    platform::FileReplacement file(path);
    if (!file.is_open())
        return old_file ? file_not_replaceable : file_not_created;

    host().run_command("set message to 'Downloading File....'");
    auto response = inet::open_document({url, user_agent, login_for(url)});
    if (!response)
        return document_not_opened;
    const int32_t count = copy_to_file(*response, file, *length);
    host().run_command("Set message to");
    return count;
}

void INET_downloadfilehttp(Call& call)
{
    if (call.count() != 2)
        return call.answer(wrong_count);
    if (!call.matches("CC"))
        return call.answer(not_a_text);
    if (call.text(1).empty() || call.text(2).empty())
        return call.answer(empty_parameter);
    call.answer(download(std::string(call.c_text(1)), std::string(call.c_text(2))));
}

constexpr Entry functions[] = {
    {"INET_attemptconnect", "", INET_attemptconnect},
    {"INET_setusername", "C", set_credential<user_name, USER_NAME_MAX_LENGTH - 1>},
    {"INET_setpassword", "C", set_credential<password, PASSWORD_MAX_LENGTH - 1>},
    {"INET_getusername", "", get_text<user_name>},
    {"INET_getpassword", "", get_text<password>},
    {"INET_getuseragent", "", get_text<user_agent>},
    {"INET_urlnamesplit", "CN", INET_urlnamesplit},
    {"INET_downloadfilehttp", "CC", INET_downloadfilehttp},
};

} // namespace

Family internet_family()
{
    return publish<functions>();
}

} // namespace nxl
