#include "quorframe/text_numbers.h"

#include "host/core/text.h"
#include "host/core/value_text.h"

namespace quorframe {

double numextract(std::string_view text, double position)
{
    if (position == 1) {
        const size_t digit = text.find_first_of("0123456789");
        return digit == std::string_view::npos ? -1 : host::number_of(text.substr(digit));
    }
    if (position != 2 && position != 3)
        return -1;
    const auto pieces = host::split(text, ',');
    const auto index = static_cast<size_t>(position) - 1;
    return host::number_of(index < pieces.size() ? pieces[index] : text);
}

double hex2dec(std::string_view text)
{
    constexpr std::string_view digits = "0123456789ABCDEF";
    double number = 0;
    for (const char character : host::upper(text)) {
        const size_t digit = digits.find(character);
        number = number * 16 + (digit == std::string_view::npos ? -1 : static_cast<double>(digit));
    }
    return number;
}

int chartoword(std::string_view text)
{
    const auto byte = [text](size_t index) {
        return index < text.size() ? static_cast<unsigned char>(text[index]) : 0;
    };
    return byte(0) + 256 * byte(1);
}

} // namespace quorframe
