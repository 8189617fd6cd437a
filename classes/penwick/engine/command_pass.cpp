// The second reading of a script: fields are described and added, and pages printed.
#include "classes/penwick/engine/renderingengine.h"

#include "host/core/frontend.h"
#include "host/core/value_text.h"

namespace classes {

renderingengine::Code renderingengine::scan(const Optional& status, const Optional& abort)
{
    clear_status();
    if (const Code code = accept_controls(status, abort))
        return code;
    if (rvkreportlines < 1) {
        show(" No script to scan");
        return GDIPLUS_ERROR_SCRIPT_CONTENT_ERROR;
    }

    show(" Parsing report script");
    registers.name = registers.type = "";
    registers.left = registers.top = registers.height = registers.width = Field::not_given;

    const auto lines = static_cast<size_t>(rvkreportlines);
    std::optional<double> page;
    std::optional<Code> skipped;
    for (size_t number = 1; number <= std::min(lines, rvkscript.size()); ++number) {
        rvkscriptcurrentline = number;
        const ScriptLine line = rvkscript[number - 1]; // A copy, since a handler may replace the script.
        skipped.reset();
        if (line.command == Command::endjob)
            break;

        switch (line.command) {
        case Command::backgroundcolor: rvkbitmapbackground = line.colour(); break;
        case Command::pageorientation: rvkimageorientation = line.number(); break;
        case Command::newpage: show(" Starting New Page"); break;
        case Command::endpage: show(" Ending Page Build"); break;
        case Command::page:
            show(" Building Image {}", line.data);
            page = page_number(line.number());
            break;
        case Command::printpage:
            if (const Code code = print_page(page, status, abort))
                return code;
            break;
        default: skipped = describe_field(line);
        }

        if (!skipped)
            show(" Scanning Script - {}% Done", 100 * number / lines);
        if (is_abandoned())
            return interrupted;
    }

    show(" Scan/Output Operation Finished");
    // A skipped line is reported only when it was the last.
    return skipped.value_or(no_error);
}

/// Answers a code, which need not be an error, for a line that is skipped.
std::optional<renderingengine::Code> renderingengine::describe_field(const ScriptLine& line)
{
    switch (line.command) {
    case Command::fieldtype: registers.type = line.data; break;
    case Command::fieldvalue: registers.value = line.data; break;
    case Command::fieldextravalue: registers.extra = line.data; break;
    case Command::fieldextravalue1: registers.extra1 = line.data; break;
    case Command::fieldextravalue2: registers.extra2 = line.data; break;
    case Command::fieldcoordx: registers.left = line.number(); break;
    case Command::fieldcoordy: registers.top = line.number(); break;
    case Command::fieldheight: registers.height = line.number(); break;
    case Command::fieldwidth: registers.width = line.number(); break;
    case Command::fieldclear: rvkrecord.clear(); break;
    case Command::fieldname: {
        if (line.data.empty())
            return GDIPLUS_ERROR_SCRIPT_CONTENT_ERROR;
        const size_t row = fieldname_seek(line.data);
        registers = row != 0 ? rvkrecord[row] : Field{.name = line.data};
        break;
    }
    case Command::fieldadd:
        if (!registers.is_complete())
            return GDIPLUS_ERROR_SCRIPT_CONTENT_ERROR;
        rvkrecord.add(registers);
        break;
    case Command::fieldsetvalue: {
        if (host::is_blank(registers.name) || host::is_blank(registers.value))
            return no_error;
        const size_t row = fieldname_seek(registers.name);
        if (row == 0)
            return GDIPLUS_ERROR_SCRIPT_NAME_ERROR;
        rvkrecord.set_value(row, registers.value);
        break;
    }
    default: run_events();
    }
    return std::nullopt;
}

/// There is no page before the first PAGE line.
renderingengine::Code renderingengine::print_page(std::optional<double> page, const Optional& status,
                                                  const Optional& abort)
{
    if (!page) {
        rvkcurrentpage = false;
        clear_status();
        return GDIPLUS_ERROR_PARAMETER_ERROR;
    }
    rvkcurrentpage = *page;
    show(" Printing Page {}", host::whole_text(*page));
    return output(*page, status, abort);
}

} // namespace classes
