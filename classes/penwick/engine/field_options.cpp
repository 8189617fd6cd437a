#include "classes/penwick/engine/field_options.h"

#include "classes/qvbaseclasses/qvbaseclass.h"
#include "host/core/value_text.h"

namespace classes {

namespace {

std::optional<std::string_view> after(std::string_view prefix, std::string_view token)
{
    return token.starts_with(prefix) ? std::optional(token.substr(prefix.size())) : std::nullopt;
}

} // namespace

void FieldOptions::read_extra(std::string_view token)
{
    token = host::trimmed(token);
    if (token.starts_with('"'))
        comment = token;
    else if (const auto name = after("font=", token))
        font_name = *name;
    else if (const auto size = after("fontsize=", token))
        font_size = host::number_of(*size);
    else if (token.starts_with("fontbold"))
        bold = true;
    else if (token == "left")
        alignment = GDIPLUS_StringAlignment_StringAlignmentNear;
    else if (token == "center")
        alignment = GDIPLUS_StringAlignment_StringAlignmentCenter;
    else if (token == "right")
        alignment = GDIPLUS_StringAlignment_StringAlignmentFar;
    else if (qvbaseclass::isnumeric(token) == qvbaseclass::Score::number)
        line_count = host::number_of(token);
}

void FieldOptions::read_extra1(std::string_view token)
{
    if (const auto percentage = after("fontpercent=", host::trimmed(token)))
        font_percentage = host::number_of(*percentage);
}

std::string FieldOptions::comment_text() const
{
    const auto text = comment.size() > 2 ? host::trimmed(std::string_view(comment).substr(1, comment.size() - 2)) : "";
    return std::string(text.empty() ? " " : text);
}

} // namespace classes
