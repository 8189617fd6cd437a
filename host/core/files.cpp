#include "host/core/files.h"

#include "platform/system/files.h"
#include "platform/system/paths.h"

namespace host {

bool file_exists(std::string_view path)
{
    return platform::file_exists(path);
}

std::optional<std::string> read_bytes(std::string_view path)
{
    return platform::read_file(path);
}

std::optional<std::string> read_text(std::string_view path)
{
    const auto bytes = read_bytes(path);
    if (!bytes)
        return std::nullopt;
    constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
    std::string_view content = *bytes;
    if (content.starts_with(byte_order_mark))
        content.remove_prefix(byte_order_mark.size());

    std::string text;
    text.reserve(content.size());
    for (const char c : content) {
        if (c == '\n' && !text.ends_with('\r'))
            text += '\r';
        text += c;
    }
    return text;
}

bool write_text(std::string_view path, std::string_view text)
{
    return platform::replace_file(path, text);
}

bool delete_file(std::string_view path)
{
    return platform::delete_file(path);
}

std::string current_folder()
{
    return platform::current_folder();
}

} // namespace host
