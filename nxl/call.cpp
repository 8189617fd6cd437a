#include "nxl/call.h"

#include <new>

namespace nxl {

namespace {

std::string_view before_nul(std::string_view text)
{
    return text.substr(0, text.find('\0'));
}

} // namespace

bool Call::matches(std::string_view letters) const
{
    if (count() != std::ssize(letters))
        return false;
    int position = 0;
    for (const char letter : letters) {
        if (type(++position) != letter && letter != '?')
            return false;
    }
    return true;
}

std::string_view Call::c_text(int position) const
{
    return before_nul(text(position));
}

std::optional<std::string_view> Call::c_text(int position, size_t limit) const
{
    return text(position).size() <= limit ? std::optional(c_text(position)) : std::nullopt;
}

Variable Call::variable(int position) const
{
    return type(position) == 'R' ? Variable(nxl_parameters(&block_)[position - 1].locator) : Variable();
}

void Call::answer(int32_t integer, int width)
{
    host().answer_integer(integer, width);
}

void Call::answer(std::string_view text)
{
    answer_bytes(before_nul(text));
}

void Call::answer_bytes(std::string_view bytes)
{
    const NxlHandle handle = new_text_handle(bytes);
    if (!handle)
        throw std::bad_alloc();
    host().answer_text(handle, static_cast<uint32_t>(bytes.size()));
}

void Call::answer_logical(bool flag)
{
    host().answer_logical(flag);
}

void Call::answer_number(double number, int width, int decimals)
{
    host().answer_number(number, width, decimals);
}

const NxlValue& Call::value(int position) const
{
    static constexpr NxlValue missing{};
    return position >= 1 && position <= count() ? nxl_parameters(&block_)[position - 1].value : missing;
}

} // namespace nxl
