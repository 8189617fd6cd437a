// SCRIPT_: the style words and the multi-line texts of a report script.
#include "nxl/constants/gdiplus_enumerations.h"
#include "nxl/families/families.h"

#include <algorithm>
#include <string>

namespace nxl {

namespace {

bool has_word(std::string_view text, std::string_view lower_case_word)
{
    const auto same = [](char letter, char lower) { return letter == lower || letter == lower - 'a' + 'A'; };
    return std::search(text.begin(), text.end(), lower_case_word.begin(), lower_case_word.end(), same) != text.end();
}

/// Only bold and italic combine; otherwise the strongest word wins.
int font_style(std::string_view words)
{
    if (has_word(words, "strikethrough"))
        return GDIPLUS_FontStyle_FontStyleStrikeout;
    if (has_word(words, "underline"))
        return GDIPLUS_FontStyle_FontStyleUnderline;
    if (has_word(words, "bold"))
        return has_word(words, "italic") ? GDIPLUS_FontStyle_FontStyleBoldItalic : GDIPLUS_FontStyle_FontStyleBold;
    return has_word(words, "italic") ? GDIPLUS_FontStyle_FontStyleItalic : GDIPLUS_FontStyle_FontStyleRegular;
}

/// /j is a line feed, /m a carriage return and // a slash; any other slash is dropped. Only /m counts as a new line.
std::string resolve_escapes(std::string_view text, int line_limit)
{
    std::string resolved;
    bool escaped = false;
    for (auto byte = text.begin(); byte != text.end() && line_limit > 0; ++byte) {
        if (escaped && *byte == 'm') {
            resolved += '\r';
            --line_limit;
        } else if (escaped && *byte == 'j') {
            resolved += '\n';
        } else if (*byte != '\0' && (*byte != '/' || escaped)) {
            resolved += *byte;
        }
        escaped = !escaped && *byte == '/';
    }
    return resolved;
}

void SCRIPT_RenderingStyleToConstant(Call& call)
{
    constexpr std::string_view shortest_word = "bold";
    call.answer(call.text(1).size() < shortest_word.size() ? -1 : font_style(call.c_text(1)));
}

void SCRIPT_MultiLineBoxParseText(Call& call)
{
    call.answer(resolve_escapes(call.text(1), call.integer(2)));
}

constexpr Entry functions[] = {
    {"SCRIPT_RenderingStyleToConstant", "C", SCRIPT_RenderingStyleToConstant},
    {"SCRIPT_MultiLineBoxParseText", "CN", SCRIPT_MultiLineBoxParseText},
};

} // namespace

Family script_family()
{
    return publish<functions>();
}

} // namespace nxl
