// The half of qvbase that reads and applies property strings.
#include "quorframe/qvbase.h"

#include "host/core/colour.h"
#include "host/core/errors.h"
#include "host/core/files.h"
#include "host/core/settings.h"
#include "host/core/tables/slots.h"
#include "host/core/value_text.h"
#include "quorframe/key_table.h"
#include "quorframe/text_numbers.h"

namespace quorframe {

namespace {

using host::Value;

constexpr size_t none = std::string_view::npos;

// Nothing comes back when the file is missing, when no table slot is free, or when the table does
// not open.
std::optional<std::string> read_script(std::string_view script_name, std::string_view file)
{
    if (!host::file_exists(file) || !host::lowest_free_slot())
        return std::nullopt;
    // A setting of the host and not of this function: it stays on after the return.
    host::settings.exact = true;
    const auto table = host::Table::open(file);
    return table ? table->look_up({"thekey", "thedata"}, host::upper(script_name)) : std::nullopt;
}

/// At least one. A break at the very end begins no line.
std::vector<std::string> trimmed_lines(std::string_view script)
{
    // "a\r\nb\r\n" splits into "a\r", "b\r" and an empty rest; the lines lose their "\r", and the
    // rest is removed below.
    const std::string text = host::with_crlf(script);
    std::vector<std::string> lines;
    for (const std::string_view line : host::split(text, '\n'))
        lines.emplace_back(host::trimmed(line.substr(0, line.find('\r'))));
    // A single empty line has to stay, because setup() reads the front line without a test.
    if (lines.size() > 1 && lines.back().empty())
        lines.pop_back();
    return lines;
}

// A text without a comma is one ready colour number, and `red` goes unused. "255,128,0" takes
// green and blue from its second and third parts.
std::optional<Value> colour_of(std::string_view text, double red)
{
    if (!host::contains(text, ","))
        return host::number_of(text);
    return host::checked_rgb(red, numextract(text, 2), numextract(text, 3));
}

/// Nothing when the property is to keep its value.
std::optional<Value> value_in_form(ValueForm form, std::string_view text, const qvbase& control)
{
    switch (form) {
    case ValueForm::number: return host::number_of(text);
    // One T in either case, anywhere in the text, makes it true: ".T." and "true" do, ".F." and
    // "1" do not.
    case ValueForm::logical: return text.find_first_of("Tt") != none;
    case ValueForm::numeric_switch: return host::number_of(text) != 0;
    case ValueForm::colour: return colour_of(text, numextract(text, 1));
    case ValueForm::plain_colour: return colour_of(text, host::number_of(text));
    // Level 1 strips quotes at a `dequotelevel` of 1 or 2, and keeps them at 0.
    case ValueForm::text: return control.dequote(text, 1);
    case ValueForm::picture:
        return host::file_exists(text) ? std::optional<Value>(control.dequote(text, 1)) : std::nullopt;
    case ValueForm::add_property:
    case ValueForm::nothing: break;
    }
    return std::nullopt;
}

void add_property_to(host::Object& target, std::string_view text)
{
    // "size,1,2" adds `size` with the text "1,2"; "size" alone adds it with the value false.
    const size_t comma = text.find(',');
    target.add_property(text.substr(0, comma), comma == none ? Value(false) : Value(text.substr(comma + 1)));
}

} // namespace

Value qvbase::setup(std::string_view script_name, std::string_view file)
{
    const host::Running running(*this);
    if (host::is_blank(script_name) || host::is_blank(file))
        return false;
    // Set before the look-up, so the control keeps this name even if no script is found. It then
    // also serves storage_for() as a key.
    myname = script_name;
    const auto script = read_script(myname, file);
    if (!script)
        return false;
    const auto lines = trimmed_lines(*script);
    myfields = host::Array::of({lines.begin(), lines.end()});
    // The control has a script, but no property is applied; `myfields` still holds the lines.
    if (host::same_name(lines.front(), "IGNORE"))
        return true;

    // Runs over the local lines and not over `myfields`, which a property set on the way could
    // replace. The first "=" parts key and text, so "caption=a=b" sets "a=b"; a line without one
    // is skipped.
    for (const std::string_view line : lines) {
        if (const size_t equals = line.find('='); equals != none)
            setprops(line.substr(0, equals), line.substr(equals + 1));
    }
    return true;
}

bool qvbase::chaptersetup(host::Object& chapter)
{
    const host::Running running(*this);
    set("myname", chapter.get("controlname"));
    const Value proplist = chapter.get("proplist");
    const host::Array* lines = proplist.array();
    // A list with one empty line counts as no list. Host arrays count from 1.
    if (!lines || lines->size() == 0 || (lines->size() == 1 && (*lines)[1].is_empty()))
        return false;

    for (const Value& line : *lines) {
        // The chapter object leaves the outcome in its own properties, so they have to be read
        // before the next line is parsed.
        chapter.call("parseonchar", {line, "="});
        // The lines before this one stay applied, although the answer is false.
        if (chapter.get("lasterrorcode") != 0)
            return false;
        const std::string key = chapter.get("parseleft").text();
        setprops(key.starts_with('.') ? key.substr(1) : key, chapter.get("parseright").text());
    }
    return true;
}

void qvbase::setprops(std::string_view key, std::string_view text)
{
    // keys() is virtual, so a derived control can answer with its own table.
    const Key* known = keys().find(key);
    if (!known)
        return;
    const host::Running running(*this);
    // A key without a member name belongs to the control itself. A named member that does not
    // exist raises an error, unlike an unknown key.
    host::Object* target = known->member.empty() ? this : member(known->member);
    if (!target)
        return host::raise_error(host::ErrorCode::unknown_member, known->member);
    if (known->form == ValueForm::add_property)
        add_property_to(*target, text);
    else if (const auto value = value_in_form(known->form, text, *this))
        target->set(known->property, *value);
}

const KeyTable& qvbase::keys() const
{
    return root_keys();
}

// Takes at most one quote from each end, each end by itself, and keeps the blanks outside: ` "a" `
// becomes ` a `. A level outside 0 to 2 gives the empty text, not the unchanged one.
std::string qvbase::dequote(std::string_view text, double level) const
{
    if (host::is_blank(text) || level < 0 || level > 2)
        return {};
    std::string result(text);
    // The two levels have to add up to 2: a `dequotelevel` of 1 with level 1 strips, 0 with level
    // 1 does not. A `dequotelevel` that is no number counts as 2.
    const double readiness = dequotelevel.is_number() ? dequotelevel.number() : 2;
    const bool is_known = readiness == 0 || readiness == 1 || readiness == 2;
    if (!is_known || readiness + level < 2)
        return result;

    if (const size_t first = result.find_first_not_of(' '); result[first] == '"')
        result.erase(first, 1);
    // Searched afresh, because a text of a single quote is empty by now and has no last character.
    if (const size_t last = result.find_last_not_of(' '); last != none && result[last] == '"')
        result.erase(last, 1);
    return result;
}

} // namespace quorframe
