/*
 * Runs two of the engine's string splitters on the form's script and shows what comes back.
 * burst() splits the whole script once and shows the error code, the number of pieces and a
 * numbered listing. burst_custom() repeats one split many times and reports the time along with
 * the two parts. The buttons reach these methods through the command texts in the constructor, so
 * those must match the names registered in info().
 */
#include "sourcetree/bursttest.h"

#include "host/core/class_info.h"
#include "host/core/frontend.h"
#include "host/core/value_text.h"

#include <chrono>

namespace forms {

namespace {

using namespace quorframe;

constexpr int label_width = 48;
// The report in burst_custom() spells this number out, so the two must change together.
constexpr int timed_calls = 10'000;

// A piece that is not text appears as its type letter. The pieces "a" and "b" give dim[1]-"a" and
// dim[2]-"b", each ended by a carriage return.
std::string listing_of(const host::Array& pieces)
{
    std::string listing;
    int number = 0;
    for (const host::Value& piece : pieces) {
        const std::string shown = piece.is_text() ? piece.text() : std::string{piece.type_letter()};
        listing += "dim[" + std::to_string(++number) + "]-\"" + shown + "\"\r";
    }
    return listing;
}

// The cast keeps bytes above 127 from coming out negative where char is signed: the byte 0xE9
// gives 233, not -23.
std::string codes_of(std::string_view text)
{
    std::string codes;
    for (const char byte : text)
        codes += std::to_string(static_cast<unsigned char>(byte)) + ' ';
    return codes;
}

} // namespace

const host::ClassInfo& bursttest::info()
{
    static const auto info = host::describe<bursttest, ScriptForm>("bursttest")
                                 .method("burst", &bursttest::burst)
                                 .method("burst_custom", &bursttest::burst_custom)
                                 .method("clear_text", &bursttest::clear_text);
    return info;
}

bursttest::bursttest() : ScriptForm({"Test Burst String Package", 860, 600, {}}, "View The Burst Script")
{
    name = "Form1";
    Row row = bottom_row(second_page());
    row.button("burstbutton", grid::button_width, "Burst", "Burst A String Into Many Strings", "form.burst()");
    row.button("parsebutton", grid::button_width, "ParseOnChar", "Parse On Char Burst", "form.burst_custom()");
    row.button("clearbutton", grid::button_width, "Clear", "Clear the Text Window", "form.clear_text()");
}

ceditbox& bursttest::add_code_box(int column, const std::string& stem, std::string label, const std::string& help)
{
    Row row = bottom_row(*this);
    // Each call takes the bottom row afresh, so column 1 must step over one label and one box with
    // its gap to clear column 0.
    for (int skipped = 0; skipped < column; ++skipped)
        row.skip(label_width).skip(grid::number_width + grid::gap);
    row.label(stem + "label", label_width, std::move(label), help);
    return row.display(stem + "box", grid::number_width, help);
}

void bursttest::report_not_opened(std::string_view reason)
{
    host::set_status_text(reason);
}

void bursttest::burst()
{
    renderingengine1.bs_ignores = host::Array::of({int{'\n'}});
    if (host::is_blank(script()))
        return resultbox.value_assign("Sorry....Empty");

    host::Array pieces(1);
    renderingengine1.bs_burststring(script(), '\r', true, pieces);
    errorsbox.value_assign(host::number_text(renderingengine1.lasterrorcode.number()));
    statusbox.value_assign(host::number_text(static_cast<double>(pieces.size())));
    // The array counts from 1, so pieces[2] is the second piece and is read only when there are at
    // least two.
    const std::string codes = pieces.size() > 1 ? codes_of(pieces[2].text()) : "";
    resultbox.value_assign(listing_of(pieces) + "\r\r" + codes + "\r\r");
}

void bursttest::burst_custom()
{
    if (!host::contains(script(), "="))
        return resultbox.value_assign(
            "The expression to parse must contain at least one \"= sign (an equals sign) to be valid for parsing.");

    // Unlike the time of day, this clock does not start again at midnight.
    const auto start = std::chrono::steady_clock::now();
    // Each round parses the same script, and the report shows the parts that the last round left
    // in the engine.
    for (int count = 0; count < timed_calls; ++count)
        renderingengine1.bs_parseonchar(script(), "=");
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;

    std::string report = "Running Timing Test On BS_ParseOnChar()\r\rParsing The String\r\r" + script() + "\r\r";
    report +=
        "10,000 times took " + host::whole_text(elapsed.count()) + " Seconds and resulted in the expressions:\r\r";
    report += "Left Part : " + renderingengine1.parseleft + '\r';
    report += "Right Part: " + renderingengine1.parseright + '\r';
    resultbox.value_assign(report);
}

} // namespace forms
